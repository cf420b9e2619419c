/*
 * Shows the starter pack's character on a stage as a teaser. Its claim button closes this popup
 * and opens StaterPackBox, where the purchase itself is made.
 */
#include "home/offers/BuyStarterPack.h"

#include "core/app/DataContains.h"
#include "core/app/PathTemplates.h"
#include "core/audio/MusicManager.h"
#include "engine/ui/Button.h"
#include "home/characters/CharacterStage.h"
#include "home/characters/DataPlayer.h"
#include "home/offers/StaterPackBox.h"

namespace game {

REGISTER_COMPONENT(BuyStarterPack);

Ref<BuyStarterPack> BuyStarterPack::Setup() { return CreateAndActivate(instance, PathTemplates::BUY_STARTER_PACK); }

void BuyStarterPack::Bind(Fields& fields) {
    ShrinkingBox::Bind(fields);
    fields.Link("charactorSlot", charactorSlot);
    fields.Link("btnClaim", btnClaim);
}

void BuyStarterPack::BuyNow_OnClick() {
    // Close is called here and not ActionDoOff, whose override plays the click sound that this
    // method already plays.
    Close();
    StaterPackBox::Setup()->Show();
    PlaySfx(&MusicManager::sfxClickButton);
}

void BuyStarterPack::OnStart() {
    ShrinkingBox::OnStart();
    btnClaim->onClick.Set(this, [this] { BuyNow_OnClick(); });
    // If the table has no starter pack character, the stage is left as it is.
    if (const DataPlayerModle* character = Tables().dataPlayer->GetPlayerStarterPack())
        charactorSlot->Show(character->ID);
}

void BuyStarterPack::ActionDoOff() {
    ShrinkingBox::ActionDoOff();
    PlaySfx(&MusicManager::sfxClickButton);
}

}  // namespace game
