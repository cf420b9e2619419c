#pragma once

#include "core/popups/BaseBox.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class EnlessBanner;
class HostageBanner;

/// The popup with a card each for Endless and Rescue, and the way to the next character that green knives buy.
class ModeBox : public BaseBox {
public:
    /// Does not show it.
    static Ref<ModeBox> Setup();
    /// For a press on the button that opens it: builds it, closed, unless it has been, and readies its drawing.
    static void BuildAhead();

    void Bind(Fields& fields) override;

    void SetUpUIKnifeGreen();
    static void OpenUpgradePlayerBox();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    static inline Ref<ModeBox> instance;

    Ref<HostageBanner> hostageBanner;
    Ref<EnlessBanner> enlessBanner;
    Ref<Image> progessKnifeGreenImg;
    Ref<Text> valueKnifeGreenTxt;
    Ref<Button> unlockPlayerKnifeGreenBtn;
    Ref<Image> unlockPlayerKnifeGreenImg;
};

}  // namespace game
