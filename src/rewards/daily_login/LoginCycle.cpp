/*
 * Keeps the login calendar's progress in three stored values: the day of the last claim, the
 * claims made and the chests opened. A claim raises the second through CountClaim, an opened chest
 * raises the third through TakeChest, and RenewIfComplete clears all of them once 28 claims are
 * made and another day is due.
 */
#include "rewards/daily_login/LoginCycle.h"

#include "core/app/DataContains.h"
#include "core/data/DataManager.h"
#include "core/time/Steadwick.h"
#include "core/time/TimeManager.h"
#include "rewards/chests/ItemChestReward.h"
#include "rewards/daily_login/NewDailyLoginDataBase.h"
#include "rewards/grant/RewardDatabase.h"

namespace game::LoginCycle {

bool IsClaimDue() {
    const std::optional<DateTime> last = DataManager::DailyLoginLastReceived();
    return !last || TimeManager::IsPassTheDay(*last, Steadwick::Now());
}

int Claims() { return std::clamp(DataManager::DailyLoginTimesReceived(), 0, kDays); }

int ChestsOpened() { return std::clamp(DataManager::DailyLoginSumChestOpened(), 0, kWeeks); }

void RenewIfComplete() {
    if (Claims() < kDays || !IsClaimDue()) return;
    Stored<std::string>{DataManager::DailyLoginLastReceived.key}.Set("");
    DataManager::DailyLoginTimesReceived.Set(0);
    DataManager::DailyLoginSumChestOpened.Set(0);
}

void CountClaim() {
    // The start of the day is stored, not the moment of the claim.
    DataManager::DailyLoginLastReceived.Set(TimeManager::ParseTimeStartDay(Steadwick::Now()));
    DataManager::DailyLoginTimesReceived.Set(Claims() + 1);
}

std::vector<ChestReward> TakeChest(int week) {
    std::vector<ChestReward> rows;
    for (const auto& pick : Tables().newDailyLoginDatabase->GetRewards(week)) rows.push_back({pick.item, pick.value});
    // Adds one whatever `week` is, so the count stands for the first chests in order.
    DataManager::DailyLoginSumChestOpened.Set(ChestsOpened() + 1);
    return rows;
}

void KeepWhatIsOwed() {
    if (Claims() < kDays || ChestsOpened() >= kWeeks) return;
    Log::Debug("The last chest of the login calendar is granted unopened");
    // TakeChest counts the chest before it is granted, so a second call returns at the check
    // above.
    for (const ChestReward& row : TakeChest(kWeeks - 1))
        RewardDatabase::Claim(row.reward, row.value, kChestReason, true);
}

}  // namespace game::LoginCycle
