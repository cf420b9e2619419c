/*
 * Loads and shows the primary network's interstitial. A show either hands the loaded ad to the
 * network, or starts a load and passes the turn to the fallback network. The notices keep the
 * cycle going: a closed ad requests its successor, a failed load leads to the low unit's request,
 * and leaving the app adds to the clicks that the cap is checked against.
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

constexpr Remote<float> kRetryDelay{"time_reload_initial", 10};

bool AreInterstitialsAllowed() {
    // The cap is inclusive: at 3, clicks 0 to 3 still allow ads and the fourth stops them.
    return AdmobAds::amountInterClick() <= GameController::Instance()->capingInter && !DataManager::AreAdsRemoved();
}

}  // namespace

bool AdmobAds::ShowInterstitial() {
    if (!AreInterstitialsAllowed()) return false;
    if (IsShowInterstitial()) {
        Network().Show(AdFormat::Interstitial, AdCallback{this, &AdmobAds::OnInterstitialNotice});
        return true;
    }
    RequestInterstitial(Config::Admob_Interstitial_ID());
    ironsourceController->ShowInterstitial({}, {});
    // Stays false even if the fallback shows an ad, as the result speaks for this network alone.
    return false;
}

bool AdmobAds::IsShowInterstitial() const { return Network().IsLoaded(AdFormat::Interstitial); }

void AdmobAds::RequestInterstitial(const std::string& id) {
    if (!interstitial || !AreInterstitialsAllowed()) return;
    // Without priority units the id is ignored and the unit already held is loaded again.
    if (Config::HasPriorityUnits()) {
        Network().Destroy(AdFormat::Interstitial);
        interstitial = id;
    }
    Network().Load(AdFormat::Interstitial, *interstitial, AdCallback{this, &AdmobAds::OnInterstitialNotice});
}

void AdmobAds::OnInterstitialNotice(AdEvent event) {
    if (event == AdEvent::FailedToLoad) HandleOnAdFailedToLoad();
    if (event == AdEvent::Closed) HandleOnAdClosed();
    if (event == AdEvent::LeftApp) HandleInterstitialLeftApplication();
}

void AdmobAds::HandleOnAdFailedToLoad() {
    Log::Debug("The interstitial {} has failed to load", *interstitial);
    RetryLowUnit(isLoaded_interstitialLow, kRetryDelay(),
                 {this, [this] { RequestInterstitial(Config::Admob_Interstitial_ID_LOW()); }});
}

void AdmobAds::HandleOnAdClosed() { RequestInterstitial(Config::Admob_Interstitial_ID()); }

void AdmobAds::HandleInterstitialLeftApplication() { CountClick(amountInterClick); }

}  // namespace game
