#pragma once

namespace game {

/// What the home screen has chosen to play.
enum class GameMode { Mission, Endless, Rescue };

}  // namespace game
