/*
 * Fills a reward card with an icon and a label for one item.
 */
#include "home/packs/ElementReceverIAP.h"

#include "core/app/DataContains.h"
#include "core/tables/IconItemData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

REGISTER_COMPONENT(ElementReceverIAP);

void ElementReceverIAP::Bind(Fields& fields) {
    fields.Link("iconReward_Img", iconReward_Img);
    fields.Link("valueReward_Txt", valueReward_Txt);
}

void ElementReceverIAP::Init(TypeItem typeItem, int value) {
    const IconItemData& icons = *Tables().iconItemData;
    // Ad removal takes its icon from the pack icons instead of the item icons, and has no amount
    // to show.
    if (typeItem == TypeItem::RemoveADS) {
        iconReward_Img->sprite = icons.GetIconPack(TypePackIAP::ROMOVE_ADS);
        valueReward_Txt->text = "No Ads";
    } else {
        iconReward_Img->sprite = icons.GetIcon(typeItem);
        // The starter pack's character is unlocked, not counted, so its amount is ignored; an
        // amount of 500 of another item reads as 500.
        valueReward_Txt->text = typeItem == TypeItem::CharacterStaterPack ? "Unlock" : std::to_string(value);
    }
}

}  // namespace game
