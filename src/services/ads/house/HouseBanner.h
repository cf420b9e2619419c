#pragma once

#include "core/Prelude.h"
#include "services/ads/AdTypes.h"

namespace engine {
class Button;
}

namespace game {

/// The strip at the bottom of the screen.
class HouseBanner : public Component {
public:
    void Bind(Fields& fields) override;

    /// With the next of its cards.
    void Show(BannerSize size, platform::AdListener report);

protected:
    void OnFrame() override;

private:
    Ref<Object> strip;
    Ref<Button> bannerLinkBtn;
    std::vector<Ref<Object>> cards;
    std::size_t timesShown = 0;
};

}  // namespace game
