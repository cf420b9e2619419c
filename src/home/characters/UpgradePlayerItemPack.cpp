#include "home/characters/UpgradePlayerItemPack.h"

#include "core/audio/MusicManager.h"
#include "engine/ui/Button.h"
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

void UpgradePlayerItemPack::OpenPack() const { PlaySfx(&MusicManager::sfxClickButton); }

void UpgradePlayerItemPack::OnBuySuccess(const EventParam& productId) {
    const IAPPack* pack = IapController::Instance()->inappDatabase->GetPack(TypePackIAP::STARTER_PACK);
    if (!pack || !pack->Matches(std::get<std::string>(productId))) return;
    effectUnlock->SetActive(true);
    RefreshUI();
}

}  // namespace game
