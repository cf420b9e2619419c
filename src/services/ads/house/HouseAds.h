#pragma once

#include "core/Prelude.h"
#include "services/ads/AdTypes.h"

namespace game {

class HouseBanner;
class HouseSpot;

/// What the built-in networks show: the game's own promotional cards, each in its turn.
class HouseAds : public Component, public platform::AdDisplay {
public:
    /// Where a click on an ad leads.
    static void FollowLink(const platform::AdListener& report);

    void Bind(Fields& fields) override;

    bool OpenSpot(AdFormat format, platform::AdListener report) override;
    void ShowBanner(BannerSize size, platform::AdListener report) override;
    void HideBanner() override;

private:
    Ref<HouseSpot> spot;
    Ref<HouseBanner> banner;
};

}  // namespace game
