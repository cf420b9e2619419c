/*
 * Sells the starter pack and shows its character with its gains over the standard one. Setup
 * creates the popup once, but rereads the prices on each call. A purchase comes back as two
 * events: BUY_PRODUCT_SUCCESS_FIRST, posted before the contents are claimed, closes the popup, and
 * BUY_PRODUCT_SUCCESS, posted after, tells the other screens to refresh.
 */
#include "home/offers/StaterPackBox.h"

#include "core/app/DataContains.h"
#include "core/app/PathTemplates.h"
#include "core/data/DataManager.h"
#include "core/popups/BaseScenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "home/characters/CharacterBonus.h"
#include "home/characters/CharacterStage.h"
#include "home/characters/DataPlayer.h"
#include "home/packs/IapController.h"
#include "rewards/effects/MoneyEffectController.h"

namespace game {

REGISTER_COMPONENT(StaterPackBox);

namespace {

bool IsStarterPack(const EventParam& id) { return IapController::Instance()->IsProduct(TypePackIAP::STARTER_PACK, id); }

}  // namespace

Ref<StaterPackBox> StaterPackBox::Setup() {
    // Init registers listeners and the buy handler, so it must run only for a new instance; a
    // second run would register them again.
    if (CreateOnce(instance, PathTemplates::STATER_PACK_BOX)) instance->Init();
    if (instance) instance->InitState();
    return instance;
}

void StaterPackBox::Bind(Fields& fields) {
    ShrinkingBox::Bind(fields);
    fields.Link("priceSaleTxt", priceSaleTxt);
    fields.Link("priceOriginTxt", priceOriginTxt);
    fields.Link("buyBtn", buyBtn);
    fields.Link("stage", stage);
    fields.Link("nameTxt", nameTxt);
    fields.Link("speedTxt", speedTxt);
    fields.Link("healthTxt", healthTxt);
}

void StaterPackBox::BuyPack() { IapController::Instance()->BuyProduct(TypePackIAP::STARTER_PACK); }

// The pack is taken by value, so the routine has its own copy to walk through across its waits.
Routine StaterPackBox::SpawnRewardEffect(IAPPack pack) {
    for (const auto& entry : pack.itemsResult) {
        if (entry.item == TypeItem::Character) {
            // A character has no counter to fly to, so the screens are told to refresh instead,
            // without a wait.
            PostEvent(EventID::SELECT_PLAYER);
        } else {
            // Staggers the effects: three items that are not characters start 0.1, 0.2 and 0.3
            // seconds in.
            co_await Seconds(0.1f);
            MoneyEffectController::Instance()->SpawnEffect_GoDestination({}, entry.item);
        }
    }
    // Reached only when the loop has finished, so the back key stays locked for as long as effects
    // are still being started.
    BaseScenes::isLockEscape = false;
}

void StaterPackBox::OnStart() {
    ShrinkingBox::OnStart();
    const DataPlayerModle* character = Tables().dataPlayer->GetPlayerStarterPack();
    // Character 0 is the baseline for the percentages below. If either row is missing, the stage
    // and the texts keep what they had.
    const DataPlayerModle* standard = Tables().dataPlayer->GetPlayerById(0);
    if (!character || !standard) return;
    stage->Show(character->ID);
    nameTxt->text = character->name;
    const CharacterBonus bonus = CharacterBonus::Of(*character, *standard);
    speedTxt->text = fmt::format("+{}%", bonus._Speed);
    healthTxt->text = fmt::format("+{}%", bonus._HP);
}

void StaterPackBox::Init() {
    RegisterListener(EventID::BUY_PRODUCT_SUCCESS, {this, &StaterPackBox::OnBuySucces});
    RegisterListener(EventID::BUY_PRODUCT_SUCCESS_FIRST, {this, &StaterPackBox::OnBuySuccesFirst});
    buyBtn->onClick.Add(this, BuyPack);
}

void StaterPackBox::InitState() {
    priceOriginTxt->text = IapController::Instance()->GetPrice(TypePackIAP::STARTER_PACK_ORIGIN);
    priceSaleTxt->text = IapController::Instance()->GetPrice(TypePackIAP::STARTER_PACK);
}

void StaterPackBox::OnBuySuccesFirst(const EventParam& id) {
    if (!IsStarterPack(id)) return;
    // Closes ahead of the claim, which opens a reward box of its own.
    Close();
    DataManager::IsBoughtStarterPack.Set(true);
}

void StaterPackBox::OnBuySucces(const EventParam& id) {
    if (!IsStarterPack(id)) return;
    // The flag is set before the events go out, so that their listeners already see the pack as
    // owned. ModeBox, for one, redraws its knife row on SELECT_PLAYER.
    DataManager::IsBoughtStarterPack.Set(true);
    PostEvent(EventID::SELECT_PLAYER);
    PostEvent(EventID::RELOAD_PLAYER_BOX);
    PostEvent(EventID::RELOAD_MENU);
}

}  // namespace game
