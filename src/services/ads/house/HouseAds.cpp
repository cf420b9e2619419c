/*
 * Passes the built-in networks' requests on to the full-screen spot or the banner, and turns a tap
 * on either into an opened link and a LeftApp report.
 */
#include "services/ads/house/HouseAds.h"

#include "core/app/Config.h"
#include "engine/Engine.h"
#include "platform/Platform.h"
#include "services/ads/house/HouseBanner.h"
#include "services/ads/house/HouseSpot.h"

namespace game {

REGISTER_COMPONENT(HouseAds);

void HouseAds::FollowLink(const platform::AdListener& report) {
    Host().device.OpenUrl(std::string{Config::OPEN_LINK_RATE});
    report(AdEvent::LeftApp);
}

void HouseAds::Bind(Fields& fields) {
    fields.Link("spot", spot);
    fields.Link("banner", banner);
}

bool HouseAds::OpenSpot(AdFormat format, platform::AdListener report) {
    // The ad on show keeps its listener; the refused one is not called, so the caller must check
    // the result.
    if (spot->IsActive()) return false;
    spot->Open(format, std::move(report));
    return true;
}

void HouseAds::ShowBanner(BannerSize size, platform::AdListener report) { banner->Show(size, std::move(report)); }

void HouseAds::HideBanner() { banner->SetActive(false); }

}  // namespace game
