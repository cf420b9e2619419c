#pragma once

#include <optional>

#include "core/Singleton.h"
#include "core/data/Stored.h"
#include "core/types/ActionWatchVideo.h"
#include "services/ads/AdTypes.h"

namespace platform {
class AdNetwork;
}

namespace game {

class AdsController;
class HouseAds;

/// All advertising: the primary network's banner, interstitial and rewarded video, the day's caps on clicks, and when
/// to turn to the fallback network. Removing the ads leaves the rewarded videos.
class AdmobAds : public Component, public Singleton<AdmobAds> {
public:
    // Today's clicks, which count when the player leaves the game through an ad.
    static constexpr Stored<int> amountInterClick{"Amount_Inter_Click"};
    static constexpr Stored<int> amountVideoRewardClick{"Amount_VideoReward_Click"};
    static constexpr Stored<int> amountBanerClick{"Amount_Baner_Click"};

    void Bind(Fields& fields) override;

    void Init();
    /// Loads what is missing, and a new banner.
    void ReloadAds();
    /// Forgets the clicks of an earlier day.
    void CheckResetCaping();

    /// Asks for a video, from whichever network has one, or else for an interstitial in its place. The player is told
    /// when there is none. `actionReward` runs at most once, and may do so before this returns, even after
    /// `actionNotLoadedVideo`, and what it stores is saved with that frame. `actionClose` runs only when a video of the
    /// primary network closes, paid or not.
    void ShowVideoReward(const Action& actionReward, const Action& actionNotLoadedVideo, const Action& actionClose,
                         ActionWatchVideo actionType);
    /// Whether the primary network has a video.
    bool IsLoadedVideoReward() const;
    void RequestRewardBasedVideo(const std::string& id);

    /// False also when the fallback network shows one instead.
    bool ShowInterstitial();
    bool IsShowInterstitial() const;
    void RequestInterstitial(const std::string& id);

    void RequestBanner(const std::string& id);
    void ShowBanner();
    bool IsShowBanner() const;
    /// Of either network.
    void DestroyBanner();
    void DestroyBannerAdmob();

    /// While it is set, "on_limit_request_video" turns further requests down.
    static inline Static<bool> isRequestVideo;

protected:
    void OnCreate() override { instance = this; }

private:
    /// It goes with the video that serves it, so no other video can pay it.
    struct VideoRequest {
        Action actionRewardVideo;
        Action actionClose;
    };

    static platform::AdNetwork& Network();
    static void CountClick(const Stored<int>& clicks);
    /// Once between two home arrivals, and only when the unit that failed was a dearer one.
    static void RetryLowUnit(bool& isTried, float delay, const Action& request);

    void OnInterstitialNotice(AdEvent event);
    void HandleOnAdFailedToLoad();
    void HandleOnAdClosed();
    void HandleInterstitialLeftApplication();

    void OnBannerNotice(AdEvent event);
    void OnBannerLoadSuccess();
    void HandleOnBannerFailedToLoad();
    void HandleBanerLeftApplication();

    void ShowLoadedVideo(VideoRequest request);
    bool ShowVideoSubstitute(const Action& actionReward, const Action& actionNotLoadedVideo);
    void OnVideoLoadNotice(AdEvent event);
    void OnVideoNotice(AdEvent event, VideoRequest& request);

    Ref<AdsController> ironsourceController;
    Ref<HouseAds> houseAds;

    /// The unit that the interstitial was made for; none before `Init`.
    std::optional<std::string> interstitial;
    /// The unit of the current banner, if there is one.
    std::optional<std::string> bannerView;
    BannerSize bannerSize = BannerSize::Standard;

    bool isLoaded_interstitialLow = false;
    bool isLoadedBannerLow = false;
    bool isLoaded_rewardVideoLow = false;
};

}  // namespace game
