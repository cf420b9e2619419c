/*
 * Draws one pack of the shop and sends its purchase to IapController. InitData looks the pack up
 * by typePack and keeps the pointer; until one is found, redrawing and clicking both return at
 * once. InitData makes the first draw and a change of language repeats it, while the pack's
 * typeBuy decides which price, icon and button sprite appear.
 */
#include "home/shop/IAPItem.h"

#include "core/app/DataContains.h"
#include "core/audio/MusicManager.h"
#include "core/events/EventDispatcher.h"
#include "core/tables/IconItemData.h"
#include "core/widgets/Motions.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/packs/IapController.h"

namespace game {

REGISTER_COMPONENT(IAPItem);

void IAPItem::Bind(Fields& fields) {
    fields.Require("typePack", typePack);
    fields.Link("txtTittle", txtTittle);
    fields.Link("txtPriceInapp", txtPriceInapp);
    fields.Link("txtPriceNotInapp", txtPriceNotInapp);
    fields.Link("iconCurrency", iconCurrency);
    fields.Link("iconVideo", iconVideo);
    fields.Link("imgIcon", imgIcon);
    fields.Link("imgBuy", imgBuy);
    fields.Require("sprBuyInapp", sprBuyInapp);
    fields.Require("sprBuyNotInapp", sprBuyNotInapp);
    fields.Link("btBuy", btBuy);
}

void IAPItem::InitData() {
    // A pack that was found is kept, and a null result is looked up again on the next call.
    if (!IAPpack) IAPpack = IapController::Instance()->inappDatabase->GetPackAll(typePack);
    UpdateUI();
}

void IAPItem::OnBegin() {
    btBuy->onClick.Add(this, &IAPItem::OnClickBuy);
    RegisterListener(EventID::CHANGE_LANGUAGE, {this, &IAPItem::UpdateUI});
}

void IAPItem::UpdateUI() {
    if (!IAPpack) return;
    imgIcon->sprite = Tables().iconItemData->GetIconPack(typePack);
    // The last item of the pack supplies the number in the title; a pack without items leaves the
    // title as it is.
    if (!IAPpack->itemsResult.empty()) txtTittle->text = std::to_string(IAPpack->itemsResult.back().amount);
    ShowPrice();
    // Each redraw ends the old pulse before a video pack starts a new one, so redraws do not pile
    // pulses up.
    StopPulse(btBuy->GetObject());
    if (IAPpack->typeBuy == TypeBuy::Video) Pulse(btBuy->GetObject(), 1.05f, 0.3f);
}

void IAPItem::ShowPrice() {
    const TypeBuy typeBuy = IAPpack->typeBuy;
    const bool isForCurrency = typeBuy == TypeBuy::Diamod || typeBuy == TypeBuy::Coin;
    txtPriceInapp->SetActive(typeBuy == TypeBuy::Inapp);
    txtPriceNotInapp->SetActive(isForCurrency);
    iconCurrency->SetActive(isForCurrency);
    iconVideo->SetActive(typeBuy == TypeBuy::Video);

    // Both labels are filled whatever the type, since the SetActive calls above decide which one
    // shows.
    txtPriceInapp->text = IapController::Instance()->GetPrice(typePack);
    txtPriceNotInapp->text = std::to_string(IapController::Instance()->GetPriceNotInapp(typePack));
    // Types other than Coin get the gem icon, but it stays hidden unless the type is Diamod.
    iconCurrency->sprite = Tables().iconItemData->GetIcon(typeBuy == TypeBuy::Coin ? TypeItem::Coin : TypeItem::Gem);
    imgBuy->sprite = IAPpack->IsNotInappPack() ? sprBuyNotInapp : sprBuyInapp;
}

void IAPItem::OnClickBuy() {
    if (!IAPpack) return;
    if (IAPpack->IsNotInappPack()) {
        IapController::Instance()->BuyProductNotInapp(typePack);
    } else {
        IapController::Instance()->BuyProduct(typePack);
    }
    PlaySfx(&MusicManager::sfxClickButton);
}

}  // namespace game
