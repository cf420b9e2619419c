/*
 * Shows the starter pack's character in a popup and runs the opener's action when the try button
 * is clicked.
 */
#include "home/play/TryNewCharacter.h"

#include "core/app/DataContains.h"
#include "core/app/PathTemplates.h"
#include "core/audio/MusicManager.h"
#include "engine/ui/Button.h"
#include "home/characters/CharacterStage.h"
#include "home/characters/DataPlayer.h"

namespace game {

REGISTER_COMPONENT(TryNewCharacter);

Ref<TryNewCharacter> TryNewCharacter::Setup() { return CreateAndActivate(instance, PathTemplates::TRY_NEW_CHARACTER); }

void TryNewCharacter::Bind(Fields& fields) {
    ShrinkingBox::Bind(fields);
    fields.Link("btnTryNow", btnTryNow);
    fields.Link("slotCharater", slotCharater);
}

void TryNewCharacter::OnStart() {
    ShrinkingBox::OnStart();
    // The lambda looks up the action at the click, so SetActionButtonTry may be called after this
    // has run.
    btnTryNow->onClick.Set(this, [this] { actBtnTry(); });
    // Without such a character in the table, the slot is left as it is.
    if (const DataPlayerModle* character = Tables().dataPlayer->GetPlayerStarterPack())
        slotCharater->Show(character->ID);
}

void TryNewCharacter::ActionDoOff() {
    ShrinkingBox::ActionDoOff();
    PlaySfx(&MusicManager::sfxClickButton);
}

}  // namespace game
