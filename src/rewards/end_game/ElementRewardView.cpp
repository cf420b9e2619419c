/*
 * Shows one reward as an icon and an amount, which appears at once or counts up over one second of
 * unscaled time.
 */
#include "rewards/end_game/ElementRewardView.h"

#include "core/app/DataContains.h"
#include "core/tables/IconItemData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

REGISTER_COMPONENT(ElementRewardView);

void ElementRewardView::Bind(Fields& fields) {
    fields.Link("iconRewardImg", iconRewardImg);
    fields.Link("valueRewardTxt", valueRewardTxt);
}

void ElementRewardView::Init(const GiftRewardShow& reward, bool isAnimText) {
    // A row can be set up again while it still counts, and the old count would then overwrite the
    // new amount.
    tweenAnim.Kill();
    ShowAmount(isAnimText ? 0 : reward.amount);
    if (isAnimText) tweenAnim = Tween::Count(0, reward.amount, 1, {this, &ElementRewardView::ShowAmount}).Unscaled();
    iconRewardImg->sprite = Tables().iconItemData->GetIcon(reward.type);
    iconRewardImg->GetObject().SetScale(reward.type == TypeItem::RescueGirl ? 1.5f : 1);
}

void ElementRewardView::ShowAmount(int amount) { valueRewardTxt->text = std::to_string(amount); }

}  // namespace game
