/*
 * Creates a character's menu model when it is first shown and keeps it, so that later calls only
 * switch models on and off.
 */
#include "home/characters/CharacterStage.h"

#include "core/app/DataContains.h"
#include "home/characters/DataPlayer.h"

namespace game {

REGISTER_COMPONENT(CharacterStage);

void CharacterStage::Show(int id) {
    for (const auto& [shownId, model] : poolPlayerShow) model->SetActive(shownId == id);
    if (poolPlayerShow.contains(id)) return;

    const Template menuModel = Tables().dataPlayer->GetMenuModel(id);
    if (!menuModel) return;
    if (const Ref<Object> model = menuModel.Create(&GetObject())) poolPlayerShow[id] = model;
}

}  // namespace game
