// Start-up, and what the formats share. Each format has a file of its own beside this one.

#include "services/ads/AdmobAds.h"

#include "core/data/DataManager.h"
#include "core/time/TimeManager.h"
#include "core/util/Saturating.h"
#include "engine/Engine.h"
#include "engine/routine/Timer.h"
#include "platform/Platform.h"
#include "services/ads/AdUnits.h"
#include "services/ads/AdsController.h"
#include "services/ads/house/HouseAds.h"
#include "services/remote/Remote.h"

namespace game {

REGISTER_COMPONENT(AdmobAds);

namespace {

constexpr Remote<bool> kLoadAtStartUp{"on_off_load_ads_in_start_loading", false};
constexpr Remote<bool> kDelayRetries{"Is_Delay_reload_ads", false};
constexpr Remote<int> kBannerSize{"size_banner", 4};

/// When the clicks were last forgotten.
constexpr StoredDateText ToDayAds{"TODAY_ADS"};

// A number below 0, or one that reaches `Smart`, becomes `Smart`, so a remote value of -1 cannot
// produce an invalid size.
BannerSize ChosenBannerSize() {
    const int size = kBannerSize();
    return size >= 0 && size < static_cast<int>(BannerSize::Smart) ? BannerSize{size} : BannerSize::Smart;
}

}  // namespace

void AdmobAds::Bind(Fields& fields) {
    fields.LinkOwn(ironsourceController);
    fields.LinkOwn(houseAds);
}

// Both networks are started before anything is requested from them. With the ads removed, the
// banner size keeps its default.
void AdmobAds::Init() {
    Network().Start(Config::AdmobId(), *houseAds);
    ironsourceController->Init(*houseAds);
    if (!DataManager::AreAdsRemoved()) bannerSize = ChosenBannerSize();
    interstitial = Config::Admob_Interstitial_ID();
    if (kLoadAtStartUp()) ReloadAds();
}

void AdmobAds::ReloadAds() {
    // Clearing the flags gives each format one new try with its low unit.
    isLoaded_interstitialLow = isLoadedBannerLow = isLoaded_rewardVideoLow = false;
    if (!IsShowInterstitial()) RequestInterstitial(Config::Admob_Interstitial_ID());
    if (!IsLoadedVideoReward()) RequestRewardBasedVideo(Config::Admob_Reward_ID());
    RequestBanner(Config::Admob_Banner_ID());
    ironsourceController->loadInterstitial();
    isRequestVideo = false;
}

void AdmobAds::CheckResetCaping() {
    const DateTime now = TimeManager::GetCurrentRealTime();
    // Without a stored date the clicks are cleared too, and today's date is stored for the next
    // check.
    if (const auto last = ToDayAds(); last && !TimeManager::IsPassTheDay(*last, now)) return;
    for (const Stored<int>& clicks : {amountInterClick, amountBanerClick, amountVideoRewardClick}) clicks.Set(0);
    ToDayAds.Set(now);
}

platform::AdNetwork& AdmobAds::Network() { return Host().primaryAds; }

// Saturates, because a count that wrapped to a negative number would fall below the cap again.
void AdmobAds::CountClick(const Stored<int>& clicks) { clicks.Set(SaturatingAdd(clicks(), 1)); }

void AdmobAds::RetryLowUnit(bool& isTried, float delay, const Action& request) {
    // The flag is raised before the request, so a request that fails at once cannot start another.
    // The first failure asks for the low unit, and later ones return here until `ReloadAds` clears
    // the flag. Without priority units the flag is left untouched.
    if (!Config::HasPriorityUnits() || std::exchange(isTried, true)) return;
    if (kDelayRetries()) {
        Timer::Once(delay, request);
    } else {
        request();
    }
}

}  // namespace game
