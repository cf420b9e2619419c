#pragma once

namespace game {

/// What the opponents' damage is multiplied by. A level may go easier on a player who keeps dying.
float DamageFactor();

}  // namespace game
