/*
 * Decides whether the gift calendar opens by itself. The delay, the player's level and a waiting
 * gift are checked in turn, and the time is stored only when the panel is really shown.
 */
#include "rewards/daily_gift/DailyLoginController.h"

#include "core/data/DataManager.h"
#include "core/time/Steadwick.h"
#include "core/time/TimeManager.h"
#include "core/util/Saturating.h"
#include "rewards/daily_gift/DailyGiftPanel.h"
#include "rewards/daily_gift/DailyLoginDatabase.h"
#include "services/remote/RemoteKeys.h"

namespace game {

REGISTER_COMPONENT(DailyLoginController);

namespace {

constexpr Stored<std::string> kTimeShowBefore{"TIME_SHOW_BEFORE"};

// A missing or unreadable date is replaced by yesterday's, so a new player passes any delay
// shorter than a day.
DateTime LastShown() {
    if (const auto stored = DeserializeDate(kTimeShowBefore())) return *stored;
    const DateTime yesterday = Steadwick::Now() - std::chrono::days{1};
    kTimeShowBefore.Set(SerializeDate(yesterday));
    return yesterday;
}

}  // namespace

void DailyLoginController::Bind(Fields& fields) {
    LinkTable(fields, "database", database);
    fields.Read("timeDelayShow", timeDelayShow);
}

void DailyLoginController::Init() {
    const DateTime now = TimeManager::GetCurrentRealTime();
    if (now - LastShown() <= std::chrono::duration<double, std::ratio<60>>{timeDelayShow}) return;
    // With a stored value of 3, levels up to 4 are turned away and level 5 is the first to pass.
    if (DataManager::CurrentLevel() <= SaturatingAdd(kLevelPlayImmediately(), 1)) return;
    database->StartOverWhenFinished();
    if (!database->NewReward()) return;
    ShowDailyLogin();
    kTimeShowBefore.Set(SerializeDate(now));
}

void DailyLoginController::ShowDailyLogin() { DailyGiftPanel::Setup(); }

}  // namespace game
