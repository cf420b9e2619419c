/*
 * Fills a small cell with a reward's icon, looked up by item type, and its amount as plain text;
 * unlike in RewardElement, a zero is written out.
 */
#include "rewards/popup/RewardItem.h"

#include "core/app/DataContains.h"
#include "core/tables/IconItemData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

REGISTER_COMPONENT(RewardItem);

void RewardItem::Bind(Fields& fields) {
    fields.Link("iconReward_Img", iconReward_Img);
    fields.Link("valueReward_Txt", valueReward_Txt);
}

void RewardItem::Init(const RewardDatabase::Reward& reward) {
    iconReward_Img->sprite = Tables().iconItemData->GetIcon(reward.item);
    valueReward_Txt->text = std::to_string(reward.amount);
}

}  // namespace game
