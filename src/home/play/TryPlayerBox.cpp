/*
 * Holds an offered character and a start callback until the player answers. The try button starts
 * the level with the offered character, and leaving the box in another way starts it with the
 * current one.
 */
#include "home/play/TryPlayerBox.h"

#include "core/app/DataContains.h"
#include "core/app/PathTemplates.h"
#include "core/data/DataManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "home/characters/CharacterStage.h"
#include "home/characters/DataPlayer.h"

namespace game {

REGISTER_COMPONENT(TryPlayerBox);

Ref<TryPlayerBox> TryPlayerBox::Setup() { return CreateAndActivate(instance, PathTemplates::TRY_PLAYER_BOX); }

void TryPlayerBox::Bind(Fields& fields) {
    BaseBox::Bind(fields);
    fields.Link("tfPlayer", tfPlayer);
    fields.Link("nameTxt", nameTxt);
    fields.Link("tryBtn", tryBtn);
    fields.Link("lateBtn", lateBtn);
}

void TryPlayerBox::Show(int idPlayer, const Callback<int>& start) {
    idPlayerTry = idPlayer;
    actionGo = start;
    tfPlayer->Show(idPlayer);
    const DataPlayerModle* character = Tables().dataPlayer->GetPlayerById(idPlayer);
    nameTxt->text = character ? character->name : "";
}

void TryPlayerBox::OnCreate() {
    tryBtn->onClick.Add(this, &TryPlayerBox::OnClickTry);
    lateBtn->onClick.Add(this, &TryPlayerBox::Close);
}

void TryPlayerBox::OnClickTry() {
    // Stored before the start, which compares this id with the character it is given and resets it
    // to -1 when they differ.
    DataManager::IDPlayerTry = idPlayerTry;
    Go(true);
    Close();
}

void TryPlayerBox::Go(bool isTrying) {
    // The callback is emptied before it runs, so the Go(false) that closing brings after a try
    // does not start the level again.
    std::exchange(actionGo, {})(isTrying ? idPlayerTry : DataManager::CurrentIDPlayer());
}

}  // namespace game
