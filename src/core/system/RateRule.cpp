/*
 * Decides when to offer the rating box: after a listed level, at home, or on arrival. All three
 * end in `Rate`, which has the last word and refuses after a recent low rating or once five stars
 * were given. The last two also keep a minimum wait between offers.
 */
#include "core/system/RateRule.h"

#include "core/app/GameController.h"
#include "core/data/DataManager.h"
#include "core/system/RateBox.h"
#include "core/time/Steadwick.h"
#include "core/time/TimeManager.h"
#include "services/remote/Remote.h"

namespace game::RateRule {
namespace {

constexpr RemoteList kLevels{"levels_show_rate_2", "7.15.20.30.40.50.60.70.80.90.100.110.120.130"};
// Shares its key with `kLevels`, so the two differ only in their defaults: 6 and 14 here against 7
// and 15.
constexpr RemoteList kLevelsAtHome{kLevels.key, "6.14.20.30.40.50.60.70.80.90.100.110.120.130"};
constexpr Remote<bool> kOffersOnArrival{"on_off_rate_first_season", false};
constexpr Remote<int> kSecondsBetweenOffers{"delay_show_rate", 500};

bool IsListed(const RemoteList& levels, int level) { return std::ranges::count(levels.Leading(), level) > 0; }

/// Returns whether the wait was over.
bool RateAfterWait() {
    if (TimeManager::CaculateTime(DataManager::LastTimeShowRate(), Steadwick::Now()) < kSecondsBetweenOffers())
        return false;
    Rate();
    // Written even if `Rate` declined to show the box, so the next wait starts from here in either
    // case.
    DataManager::LastTimeShowRate.Set(Steadwick::Now());
    return true;
}

}  // namespace

void Rate() {
    if (!TimeManager::IsPassTheDay(DataManager::LastTimeRate4StarInDay(), Steadwick::Now())) return;
    Log::Debug("{}", StringHelper::StringColor("Show Rate", ColorString::yellow));
    if (DataManager::IsRated_5_Star()) return;
    if (const Ref<RateBox> box = RateBox::Setup()) box->Show();
}

bool CheckShowRate(int levelPass) {
    if (GameController::Instance()->gameMode != GameMode::Mission || !IsListed(kLevels, levelPass)) return false;
    Rate();
    // Says that the level was listed in mission mode, not that the box was shown.
    return true;
}

void CheckShowRateAtHome(int levelPass) {
    // Here a list that does not parse whole counts for nothing.
    if (kLevelsAtHome() && IsListed(kLevelsAtHome, levelPass)) RateAfterWait();
}

bool OfferOnArrival() {
    if (!GameController::Instance()->IsShowRateSeasonFirstInDay() || !kOffersOnArrival()) return false;
    // The arrival is recorded only if the wait was over, but the result is true either way.
    if (RateAfterWait()) DataManager::LastTimeFirstSeason.Set(Steadwick::Now());
    return true;
}

}  // namespace game::RateRule
