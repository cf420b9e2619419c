#pragma once

#include "core/Prelude.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

struct SubMode;

/// What the cards of the mode popup share: the lock, the maintenance notice and the paid start.
class ModeBanner : public Component {
public:
    void Bind(Fields& fields) override;

protected:
    explicit ModeBanner(const SubMode& mode) : mode(mode) {}

    /// A card that cannot be played is covered by a panel, which is all that keeps the player from its buttons.
    void ShowAccess(bool mayShowHand);

    /// If the player can pay, leaves for the mode by way of `gotoPlay`.
    void PayAndStart(void (*gotoPlay)());

    Ref<Button> playBtn;

private:
    const SubMode& mode;
    Ref<Object> panelLock;
    Ref<Text> locktxt;
    Ref<Object> panelMaintain;
    Ref<Object> handTutPlay;
    Ref<Text> enegryTxt;
};

}  // namespace game
