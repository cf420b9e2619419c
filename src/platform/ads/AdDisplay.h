#pragma once

#include <functional>

namespace platform {

enum class AdFormat { Banner, Interstitial, Rewarded };

enum class BannerSize { Standard, MediumRectangle, FullBanner, Leaderboard, Smart };

/// A load ends in one of the first two. A showing ends in `FailedToShow` or `Closed`.
enum class AdEvent { Loaded, FailedToLoad, FailedToShow, Opened, Rewarded, LeftApp, Closed };

using AdListener = std::function<void(AdEvent)>;

/// Puts the built-in networks' ads on the screen, and reports what the player does with them.
class AdDisplay {
public:
    /// False when the screen is taken.
    virtual bool OpenSpot(AdFormat format, AdListener report) = 0;

    virtual void ShowBanner(BannerSize size, AdListener report) = 0;
    virtual void HideBanner() = 0;

protected:
    ~AdDisplay() = default;
};

}  // namespace platform
