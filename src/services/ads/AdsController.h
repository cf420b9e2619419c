#pragma once

#include "core/Prelude.h"
#include "services/ads/AdTypes.h"

namespace game {

/// The fallback ad network. The callbacks of a request go with the ad that serves it, and end with that ad.
class AdsController : public Component {
public:
    void Init(platform::AdDisplay& display);

    /// Unless one is ready.
    void loadInterstitial();
    void ShowInterstitial(const Action& interstitialShowFailedAction, const Action& interstitialClosedAction);
    /// Both also load one when none is ready.
    bool IsInterstitialAvailable();
    bool CanShowInterstitial() { return IsInterstitialAvailable(); }

    /// A video, or else an interstitial that pays when it is closed. With neither, the failure's action has run.
    bool ShowRewardedVideo(const Action& rewardedShowFailedAction, const Action& rewardedClosedAction);
    bool IsRewardedVideoAvailable() const;

    /// In place of the primary network's.
    void ShowBanner();
    void HideBanner();

protected:
    void OnAppPause(bool paused) override;

private:
    void ShowVideo(const Action& onRewaredShowFailed, const Action& onRewardedClosed);

    bool loadBannerCalled = false;
};

}  // namespace game
