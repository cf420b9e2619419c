/*
 * Declares the membership popup, which is reached through a shared instance and buys through
 * IapController.
 */
#pragma once

#include "core/events/EventDispatcher.h"
#include "core/popups/ShrinkingBox.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

/// The offer of the membership.
class Premium : public ShrinkingBox {
public:
    static Ref<Premium> Setup();

    void Bind(Fields& fields) override;

    static void Buy_OnClick();

protected:
    void OnCreate() override;
    void OnStart() override;
    void ActionDoOff() override;

private:
    // Receives the id of whichever product was sold and acts only on the premium pack.
    void BuySuccess(const EventParam& id);

    static inline Ref<Premium> instance;

    Ref<Button> btnBuy;
    Ref<Text> priceTxt;
};

}  // namespace game
