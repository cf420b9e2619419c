#pragma once

#include <vector>

#include "rewards/grant/ChestReward.h"

/// The rules of the login calendar: one claim a day, a chest for every seventh, and a new start after four chests.
namespace game::LoginCycle {

constexpr int kDaysPerWeek = 7;
constexpr int kWeeks = 4;
constexpr int kDays = kDaysPerWeek * kWeeks;

/// By the trusted clock. A day that was missed costs nothing.
bool IsClaimDue();

// So far in this cycle.
int Claims();
int ChestsOpened();

/// Starts over if the cycle is complete and another day has come.
void RenewIfComplete();
void CountClaim();
/// Counts a chest as opened, and draws what is in it.
std::vector<ChestReward> TakeChest(int week);
/// Grants the last chest of a complete cycle that has not been opened, as the next claim would start another cycle
/// without it. At start-up, when the last run ended before it opened, and as the calendar closes.
void KeepWhatIsOwed();

}  // namespace game::LoginCycle
