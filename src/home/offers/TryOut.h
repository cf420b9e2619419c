#pragma once

#include "services/remote/Remote.h"

namespace game {

/// The Mission levels that may be played with the starter pack's character, and whose end then offers the pack.
constexpr RemoteList kTryOutLevels{"levels_show_starter_pack_end_game", "12.20.35.45.55"};
constexpr int kStarterPackCharacter = 6;

}  // namespace game
