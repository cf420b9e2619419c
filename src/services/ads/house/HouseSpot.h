#pragma once

#include "core/Prelude.h"
#include "services/ads/AdTypes.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

/// The full-screen ad. It covers the paused game, plays a card and counts down. It can be closed at any time, but a
/// rewarded one pays only when it has run to its end.
class HouseSpot : public Component {
public:
    void Bind(Fields& fields) override;

    /// With the next of its cards.
    void Open(AdFormat kind, platform::AdListener listener);

    AdFormat Format() const { return format; }
    bool HasEnded() const { return framesLeft == 0; }

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    int Length() const;
    void ShowProgress();
    void Close();

    Ref<Button> adCloseBtn;
    Ref<Button> adContinueBtn;
    Ref<Button> adLinkBtn;
    Ref<Object> countdown;
    Ref<Image> ring;
    Ref<Text> secondsText;
    Ref<Text> hintText;
    Ref<Text> continueText;
    std::vector<Ref<Object>> cards;

    AdFormat format = AdFormat::Interstitial;
    platform::AdListener report;
    int framesLeft = 0;
    std::size_t timesShown = 0;
};

}  // namespace game
