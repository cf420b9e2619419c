/*
 * Extends the card with a button that leads to the pack's offer and shows only while the character
 * is locked. A purchase event then plays the unlock effect and redraws the card.
 */
#include "home/characters/UpgradePlayerItemPack.h"

#include "core/audio/MusicManager.h"
#include "engine/ui/Button.h"
#include "home/offers/StaterPackBox.h"
#include "home/packs/IapController.h"

namespace game {

REGISTER_COMPONENT(UpgradePlayerItemPack);

void UpgradePlayerItemPack::Bind(Fields& fields) {
    UpgradePlayerItem::Bind(fields);
    fields.Link("openPack", openPack);
    fields.Require("typePack", typePack);
}

void UpgradePlayerItemPack::RefreshUI() {
    UpgradePlayerItem::RefreshUI();
    openPack->SetActive(IsLocked());
}

void UpgradePlayerItemPack::OnBegin() {
    UpgradePlayerItem::OnBegin();
    openPack->onClick.Add(this, &UpgradePlayerItemPack::OpenPack);
    RegisterListener(EventID::BUY_PRODUCT_SUCCESS, {this, &UpgradePlayerItemPack::OnBuySuccess});
}

void UpgradePlayerItemPack::OpenPack() const {
    if (typePack == TypePackIAP::STARTER_PACK) StaterPackBox::Setup()->Show();
    PlaySfx(&MusicManager::sfxClickButton);
}

// The event comes for other products too, hence the check. Nothing is granted here: RefreshUI only
// reads the state that the character has by now.
void UpgradePlayerItemPack::OnBuySuccess(const EventParam& productId) {
    if (!IapController::Instance()->IsProduct(TypePackIAP::STARTER_PACK, productId)) return;
    effectUnlock->SetActive(true);
    RefreshUI();
}

}  // namespace game
