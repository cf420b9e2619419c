/*
 * Works out the player's place in the calendar from the index and time of the last collected gift.
 * Nothing advances it by itself: a new day only raises the computed index by one, so missed days
 * are not skipped.
 */
#include "rewards/daily_gift/DailyLoginDatabase.h"

#include "core/data/LWDataManager.h"
#include "core/time/Steadwick.h"
#include "core/time/TimeManager.h"
#include "core/util/Saturating.h"

namespace game {
namespace {

DateTime Yesterday() { return Steadwick::Now() - std::chrono::days{1}; }

}  // namespace

bool DailyLoginDatabase::IsNewDay() {
    return TimeManager::IsPassTheDay(LWDataManager::ReadTimestamp(Yesterday()), Steadwick::Now());
}

int DailyLoginDatabase::TodayIndex() {
    // After index 2 was collected, this gives 2 for the rest of that day and 3 from the next. The
    // floor of -1 makes a fresh calendar start at 0.
    return SaturatingAdd(std::max(LWDataManager::LastDayRewardIndex(), -1), IsNewDay() ? 1 : 0);
}

void DailyLoginDatabase::MarkCollected(int index) {
    LWDataManager::LastDayRewardIndex.Set(index);
    LWDataManager::IsGetRewarded.Set(index, true);
    LWDataManager::WriteTimestamp(Steadwick::Now());
}

const DailyLogin* DailyLoginDatabase::NewReward() const {
    const int today = TodayIndex();
    const bool isWaiting = today >= 0 && today < std::ssize(prizeList) && !LWDataManager::IsGetRewarded(today);
    return isWaiting ? &prizeList[today] : nullptr;
}

void DailyLoginDatabase::StartOverWhenFinished() const {
    if (TodayIndex() < std::ssize(prizeList)) return;
    for (int index = 0; index < std::ssize(prizeList); ++index) LWDataManager::IsGetRewarded.Set(index, false);
    LWDataManager::LastDayRewardIndex.Set(-1);
    // Together with the index of -1, yesterday's time makes today index 0, so the first gift can
    // be taken at once.
    LWDataManager::WriteTimestamp(Yesterday());
}

}  // namespace game
