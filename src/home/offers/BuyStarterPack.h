#pragma once

#include "core/popups/ShrinkingBox.h"

namespace engine {
class Button;
}

namespace game {

class CharacterStage;

/// A look at the starter pack's character, which leads on to the offer.
class BuyStarterPack : public ShrinkingBox {
public:
    static Ref<BuyStarterPack> Setup();

    void Bind(Fields& fields) override;

    void Close_OnClick() { ActionDoOff(); }
    void BuyNow_OnClick();

protected:
    void OnStart() override;
    void ActionDoOff() override;

private:
    static inline Ref<BuyStarterPack> instance;

    Ref<CharacterStage> charactorSlot;
    Ref<Button> btnClaim;
};

}  // namespace game
