#pragma once

#include "core/time/DateTime.h"

/// Which spins the player may have without paying gems. It all goes by the trusted clock.
namespace game::SpinAllowance {

/// When the next free spin comes, or nothing if it has come.
std::optional<DateTime> FreeSpinDue();
void UseFreeSpin();

int VideosPerTurn();
int VideosLeft();
/// Starts a new turn of videos if one is due. Gives the time of the next for as long as this one is used up.
std::optional<DateTime> RenewVideos();
void StartVideoTurn();
void UseVideo();

}  // namespace game::SpinAllowance
