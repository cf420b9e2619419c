/*
 * Requests, shows and removes the primary network's banner, and turns to the fallback network when
 * loading fails. `bannerView` is set from the request until the banner is destroyed. A loaded
 * banner is shown only outside gameplay, and clicks that leave the game count towards a cap that
 * removes it.
 */
#include "core/app/GameController.h"
#include "core/data/DataManager.h"
#include "platform/ads/AdNetwork.h"
#include "services/ads/AdUnits.h"
#include "services/ads/AdmobAds.h"
#include "services/ads/AdsController.h"
#include "services/remote/Remote.h"

namespace game {
namespace {

constexpr Remote<bool> kFallbackBanner{"on_off_load_ironsource_banner", false};

// The cap itself is still allowed: with a cap of 3, the fourth click is the one that stops
// banners.
bool IsOverClickCap() { return AdmobAds::amountBanerClick() > GameController::Instance()->capingBaner; }
bool AreBannersAllowed() { return !IsOverClickCap() && !DataManager::AreAdsRemoved(); }

}  // namespace

void AdmobAds::RequestBanner(const std::string& id) {
    if (!AreBannersAllowed()) return;
    DestroyBannerAdmob();
    // Set before loading, so a notice that arrives during the call already finds a banner to show.
    bannerView = id;
    Network().LoadBanner(id, bannerSize, AdCallback{this, &AdmobAds::OnBannerNotice});
}

void AdmobAds::ShowBanner() {
    ironsourceController->HideBanner();
    if (!bannerView) return;
    if (AreBannersAllowed()) {
        Network().SetBannerVisible(true);
    } else {
        DestroyBannerAdmob();
    }
}

// True from the request on, even while the banner is loading or hidden.
bool AdmobAds::IsShowBanner() const { return bannerView && !DataManager::AreAdsRemoved(); }

void AdmobAds::DestroyBanner() {
    DestroyBannerAdmob();
    ironsourceController->HideBanner();
}

void AdmobAds::DestroyBannerAdmob() {
    Network().Destroy(AdFormat::Banner);
    bannerView.reset();
}

void AdmobAds::OnBannerNotice(AdEvent event) {
    if (event == AdEvent::Loaded) OnBannerLoadSuccess();
    if (event == AdEvent::FailedToLoad) HandleOnBannerFailedToLoad();
    if (event == AdEvent::LeftApp) HandleBanerLeftApplication();
}

void AdmobAds::OnBannerLoadSuccess() {
    if (!GameController::Instance()->isSceneGamePlay) ShowBanner();
}

void AdmobAds::HandleOnBannerFailedToLoad() {
    Log::Debug("The banner has failed to load");
    if (GameController::Instance()->isSceneGamePlay) return;
    // With priority units the first failure asks for the low unit and the next goes to the
    // fallback, if enabled. Without them the first failure goes there directly.
    if (Config::HasPriorityUnits() && !std::exchange(isLoadedBannerLow, true)) {
        RequestBanner(Config::Admob_Banner_ID_LOW());
    } else if (kFallbackBanner()) {
        ironsourceController->ShowBanner();
    }
}

void AdmobAds::HandleBanerLeftApplication() {
    CountClick(amountBanerClick);
    if (IsOverClickCap()) DestroyBanner();
}

}  // namespace game
