/*
 * Runs the membership popup, from showing its price to starting the period once IapController
 * reports the sale.
 */
#include "home/offers/Premium.h"

#include "core/app/PathTemplates.h"
#include "core/audio/MusicManager.h"
#include "core/data/DataManager.h"
#include "core/time/Steadwick.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "home/offers/PremiumRules.h"
#include "home/packs/IapController.h"

namespace game {

REGISTER_COMPONENT(Premium);

Ref<Premium> Premium::Setup() { return CreateAndActivate(instance, PathTemplates::POPUP_PREMIUM); }

void Premium::Bind(Fields& fields) {
    ShrinkingBox::Bind(fields);
    fields.Link("btnBuy", btnBuy);
    fields.Link("priceTxt", priceTxt);
}

void Premium::Buy_OnClick() { IapController::Instance()->BuyProduct(TypePackIAP::PREMIUM); }

void Premium::OnCreate() {
    btnBuy->onClick.Add(this, Buy_OnClick);
    RegisterListener(EventID::BUY_PRODUCT_SUCCESS, {this, &Premium::BuySuccess});
}

void Premium::OnStart() {
    ShrinkingBox::OnStart();
    // PremiumRules::IsShowPreminum measures the pause before the next offer from this moment, 3
    // hours by default.
    DataManager::PremiumLastTimeShow.Set(Steadwick::Now());
    priceTxt->text = IapController::Instance()->GetPrice(TypePackIAP::PREMIUM);
}

void Premium::ActionDoOff() {
    ShrinkingBox::ActionDoOff();
    PlaySfx(&MusicManager::sfxClickButton);
}

void Premium::BuySuccess(const EventParam& id) {
    // The event is posted for other products too, so the id must match. IapController has already
    // claimed the pack's contents by now; what remains is to close and to start the period.
    if (!IapController::Instance()->IsProduct(TypePackIAP::PREMIUM, id)) return;
    Close();
    PremiumRules::BeginPremium();
}

}  // namespace game
