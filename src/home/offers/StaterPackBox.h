#pragma once

#include "core/events/EventDispatcher.h"
#include "core/popups/ShrinkingBox.h"
#include "home/packs/IAPPack.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class CharacterStage;

/// The offer of the starter pack: its character, what comes with it, and its full price beside the sale price.
class StaterPackBox : public ShrinkingBox {
public:
    /// The caller shows it.
    static Ref<StaterPackBox> Setup();

    void Bind(Fields& fields) override;

    static void BuyPack();
    /// Flies a pack's items to their counters, and then frees the back key.
    static Routine SpawnRewardEffect(IAPPack pack);

protected:
    void OnStart() override;

private:
    void Init();
    void InitState();
    void OnBuySuccesFirst(const EventParam& id);
    void OnBuySucces(const EventParam& id);

    static inline Ref<StaterPackBox> instance;

    Ref<Text> priceSaleTxt;
    Ref<Text> priceOriginTxt;
    Ref<Button> buyBtn;
    Ref<CharacterStage> stage;
    Ref<Text> nameTxt;
    Ref<Text> speedTxt;
    Ref<Text> healthTxt;
};

}  // namespace game
