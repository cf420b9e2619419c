/*
 * Serves interstitials, rewarded videos and the banner from the fallback network. Each show puts
 * the caller's actions into the listener of that one ad, so the component stores no pending
 * request. A rewarded request prefers a video and falls back on an interstitial. When an
 * interstitial closes, the next load starts before the caller's action runs.
 */
#include "services/ads/AdsController.h"

#include "engine/Engine.h"
#include "platform/Platform.h"
#include "rewards/quests/QuestDatabase.h"
#include "services/ads/AdUnits.h"
#include "services/ads/AdmobAds.h"

namespace game {

REGISTER_COMPONENT(AdsController);

namespace {

platform::AdNetwork& Network() { return Host().fallbackAds; }
bool IsInterstitialReady() { return Network().IsLoaded(AdFormat::Interstitial); }

}  // namespace

void AdsController::Init(platform::AdDisplay& display) {
    Network().Start(Config::IronsouceAppID(), display);
    loadInterstitial();
    Network().ValidateIntegration();
}

void AdsController::loadInterstitial() {
    if (!IsInterstitialReady()) Network().Load(AdFormat::Interstitial, {}, {});
}

void AdsController::ShowInterstitial(const Action& interstitialShowFailedAction,
                                     const Action& interstitialClosedAction) {
    if (!IsInterstitialReady()) return interstitialShowFailedAction();

    // The actions are copied into the listener, because notices can come after the caller's
    // references have ended.
    const auto listen = [this, onInterstitialShowFailed = interstitialShowFailedAction,
                         onInterstitialClosed = interstitialClosedAction](AdEvent event) {
        if (event == AdEvent::FailedToShow) onInterstitialShowFailed();
        if (event != AdEvent::Closed) return;
        loadInterstitial();
        onInterstitialClosed();
    };
    Network().Show(AdFormat::Interstitial, AdCallback{this, listen});
}

bool AdsController::IsInterstitialAvailable() {
    // A load that starts here helps this call only if it completes at once; otherwise a later call
    // finds the ad.
    loadInterstitial();
    return IsInterstitialReady();
}

bool AdsController::ShowRewardedVideo(const Action& rewardedShowFailedAction, const Action& rewardedClosedAction) {
    if (!IsRewardedVideoAvailable() && !IsInterstitialReady()) {
        rewardedShowFailedAction();
        return false;
    }
    AdmobAds::isRequestVideo = false;
    if (IsRewardedVideoAvailable()) {
        ShowVideo(rewardedShowFailedAction, rewardedClosedAction);
    } else {
        // The substitute counts for the quest as it is shown, whereas a video counts when it is
        // rewarded.
        QuestDatabase::UpdateQuest(QuestEnum::Watch_X_Video, 1);
        ShowInterstitial(rewardedShowFailedAction, rewardedClosedAction);
    }
    return true;
}

bool AdsController::IsRewardedVideoAvailable() const { return Network().IsLoaded(AdFormat::Rewarded); }

void AdsController::ShowBanner() {
    AdmobAds::Instance()->DestroyBannerAdmob();
    // The exchange lets the first call load the banner; later calls just make it visible again.
    if (!std::exchange(loadBannerCalled, true)) Network().LoadBanner({}, BannerSize::Standard, {});
    Network().SetBannerVisible(true);
}

void AdsController::HideBanner() { Network().SetBannerVisible(false); }

void AdsController::OnAppPause(bool paused) { Network().SetAppPaused(paused); }

void AdsController::ShowVideo(const Action& onRewaredShowFailed, const Action& onRewardedClosed) {
    const auto listen = [onRewaredShowFailed, onRewardedClosed](AdEvent event) {
        if (event == AdEvent::FailedToShow) onRewaredShowFailed();
        // The action named for closing runs on the reward. A video that is closed early runs
        // neither action.
        if (event != AdEvent::Rewarded) return;
        onRewardedClosed();
        QuestDatabase::UpdateQuest(QuestEnum::Watch_X_Video, 1);
    };
    Network().Show(AdFormat::Rewarded, AdCallback{this, listen});
}

}  // namespace game
