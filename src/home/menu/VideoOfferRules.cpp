/*
 * Decides whether a video offer is due and keeps the saved daily quota and times behind that
 * decision. IsShowPopupAds first renews the quota, then tests it along with the level, the ad and
 * the pause. CountVideoOffer records each offer that is made.
 */
#include "home/menu/VideoOfferRules.h"

#include "core/data/DataManager.h"
#include "core/time/Steadwick.h"
#include "core/time/TimeManager.h"
#include "core/util/Saturating.h"
#include "gameplay/scene/GamePlayController.h"
#include "services/ads/AdmobAds.h"
#include "services/remote/RemoteKeys.h"

namespace game {
namespace {

constexpr Remote<int> kFirstOfferLevel{"level_start_show_popup_ads", 8};
constexpr Remote<int> kMinutesBetweenOffers{"duration_show_ads", 3};

// Clearing the flag lets the next counted offer record its own day as the new start.
void RenewQuotaOnNewDay() {
    const std::optional<DateTime> day = DataManager::TimeStartShowPopupAdsInDay();
    if (!day || !TimeManager::IsPassTheDay(*day, Steadwick::Now())) return;
    DataManager::IsFirstTimeShowPoupAdsInDay.Set(false);
    DataManager::SetRemainPoupAdsInDay(kVideoOffersPerDay());
}

}  // namespace

bool VideoOfferRules::IsShowPopupAds() {
    // Must come first, or a quota used up yesterday would still refuse today's offer.
    RenewQuotaOnNewDay();
    if (!*GamePlayController::IsHasPlayed || DataManager::RemainPoupAdsInDay() <= 0) return false;
    if (DataManager::CurrentLevel() < kFirstOfferLevel() || !AdmobAds::Instance()->IsLoadedVideoReward()) return false;
    const std::optional<DateTime> last = DataManager::LastTimeShowPopupAds();
    // With a pause of 3 minutes, 170 seconds since the last offer are too few and 180 are enough.
    // Without an earlier offer there is no wait.
    return !last || TimeManager::CaculateTime(*last, Steadwick::Now()) / 60 >= kMinutesBetweenOffers();
}

void VideoOfferRules::CountVideoOffer() {
    DataManager::SetRemainPoupAdsInDay(SaturatingAdd(DataManager::RemainPoupAdsInDay(), -1));
    if (!DataManager::IsFirstTimeShowPoupAdsInDay()) {
        DataManager::IsFirstTimeShowPoupAdsInDay.Set(true);
        DataManager::TimeStartShowPopupAdsInDay.Set(TimeManager::ParseTimeStartDay(Steadwick::Now()));
    }
    DataManager::LastTimeShowPopupAds.Set(Steadwick::Now());
}

}  // namespace game
