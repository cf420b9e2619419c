#include "services/ads/house/HouseBanner.h"

#include "core/popups/BaseScenes.h"
#include "engine/ui/Button.h"
#include "services/ads/house/HouseAds.h"

namespace game {

REGISTER_COMPONENT(HouseBanner);

namespace {

/// How much narrower than the screen it is. Every size has the one height that the screens leave free.
float MarginsOf(BannerSize size) {
    switch (size) {
        case BannerSize::MediumRectangle: return 160;
        case BannerSize::Standard: return 120;
        case BannerSize::FullBanner: return 80;
        case BannerSize::Leaderboard: return 40;
        default: return 0;
    }
}

}  // namespace

void HouseBanner::Bind(Fields& fields) {
    fields.Link("strip", strip);
    fields.Link("bannerLinkBtn", bannerLinkBtn);
    fields.Link("cards", cards);
    if (cards.empty()) fields.Fail("a banner needs cards");
}

void HouseBanner::Show(BannerSize size, platform::AdListener report) {
    strip->SetSize({-MarginsOf(size), strip->Size().y});
    bannerLinkBtn->onClick.Set(this, std::bind_front(HouseAds::FollowLink, std::move(report)));
    const Ref<Object> chosen = cards[timesShown++ % cards.size()];
    for (const Ref<Object>& card : cards) card->SetActive(card == chosen);
    SetActive(true);
}

// A tap that was meant for a popup must not take the player out of the game.
void HouseBanner::OnFrame() { bannerLinkBtn->interactable = BaseScenes::Stack().empty(); }

}  // namespace game
