#pragma once

namespace game {

/// Starts the game on the running engine: its first scene comes up in the next frame.
void Launch();

}  // namespace game
