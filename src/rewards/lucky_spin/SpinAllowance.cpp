/*
 * Works out from times and counts in DataManager whether a free or a video spin is available.
 * Videos come in turns, and their wait matters only once a turn is used up.
 */
#include "rewards/lucky_spin/SpinAllowance.h"

#include "core/data/DataManager.h"
#include "core/time/Steadwick.h"
#include "core/time/TimeManager.h"
#include "core/util/Saturating.h"
#include "services/remote/Remote.h"

namespace game::SpinAllowance {
namespace {

constexpr Remote<int> kFreeSpinWait{"lucky_spin_duration_reset_free_spin", 10800};
constexpr Remote<int> kVideosPerTurn{"lucky_spin_sum_watch_ads_in_turn", 10};
constexpr Remote<int> kVideoWait{"lucky_spin_duration_reset_watch_ads", 1800};

/// Nothing for a wait that never began or is over.
std::optional<DateTime> EndOfWait(std::optional<DateTime> start, int seconds) {
    // At exactly the full length the end is still returned, and a countdown to it finishes at
    // once.
    if (!start || TimeManager::CaculateTime(*start, Steadwick::Now()) > seconds) return std::nullopt;
    return *start + std::chrono::seconds{seconds};
}

}  // namespace

std::optional<DateTime> FreeSpinDue() { return EndOfWait(DataManager::LuckySpinLastTimeFreeSpined(), kFreeSpinWait()); }

void UseFreeSpin() { DataManager::LuckySpinLastTimeFreeSpined.Set(Steadwick::Now()); }

int VideosPerTurn() { return kVideosPerTurn(); }

int VideosLeft() {
    // Subtracted in 64 bits, so an extreme remote value cannot overflow. A quota lowered to 6
    // after 10 videos gives -4, returned as 0.
    return std::max(0, Saturated(std::int64_t{kVideosPerTurn()} - DataManager::LuckySpinSumSpinedAds()));
}

std::optional<DateTime> RenewVideos() {
    const DateTime lastDay = TimeManager::ParseTimeStartDay(DataManager::LastTimeSpinLuckyAds());
    // Checked before the wait, so a turn used up late yesterday does not hold today's back.
    if (lastDay != TimeManager::ParseTimeStartDay(Steadwick::Now())) StartVideoTurn();
    if (VideosLeft() > 0) return std::nullopt;

    // At the default of 1800 seconds, a turn whose last video was at 12:00 is due at 12:30.
    const std::optional<DateTime> due = EndOfWait(DataManager::LuckySpinLastTimeWatchedAds(), kVideoWait());
    if (!due) StartVideoTurn();
    return due;
}

void StartVideoTurn() { DataManager::LuckySpinSumSpinedAds.Set(0); }

void UseVideo() {
    // This time serves the day check, and the one below serves the wait.
    DataManager::LastTimeSpinLuckyAds.Set(Steadwick::Now());
    DataManager::LuckySpinSumSpinedAds.Set(SaturatingAdd(DataManager::LuckySpinSumSpinedAds(), 1));
    DataManager::LuckySpinLastTimeWatchedAds.Set(Steadwick::Now());
}

}  // namespace game::SpinAllowance
