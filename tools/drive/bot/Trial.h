#pragma once

#include <cstdint>
#include <string>

#include "drive/bot/Bot.h"

namespace drive {

/// Lets the bot play one map in a game of its own, with the standard character and no boost or revive.
/// `folder` is "Levels", "LevelsOld" or "RescueLevels".
Outcome RunTrial(const std::string& folder, int level, Temper temper, std::uint64_t seed);

}  // namespace drive
