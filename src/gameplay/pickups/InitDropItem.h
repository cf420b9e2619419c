#pragma once

namespace game {

class Level;

/// Empties the level's pickup spots, and then puts the day's quest item on a few and, every few levels, a key on one.
void InitDropItem(const Level& level);

}  // namespace game
