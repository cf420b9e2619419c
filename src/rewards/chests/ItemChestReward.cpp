/*
 * Shows one chest item on a card and pays it out. The chest controller enables the card, fills it
 * with SetView, reveals it, may double it, and finally calls MakeFlyReward, which starts the
 * effect and grants the sum. The granting itself needs no card, so a stored chest can be paid
 * through it too.
 */
#include "rewards/chests/ItemChestReward.h"

#include "core/app/DataContains.h"
#include "core/util/Saturating.h"
#include "core/widgets/Motions.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/boosts/BoostsData.h"
#include "rewards/effects/MoneyEffectController.h"
#include "rewards/grant/RewardDatabase.h"

namespace game {

REGISTER_COMPONENT(ItemChestReward);

void ItemChestReward::Bind(Fields& fields) {
    fields.Link("txtSum", txtSum);
    fields.Link("imgItem", imgItem);
    fields.LinkOwn(anim);
}

void ItemChestReward::SetEnable(bool enable) {
    canShow = enable;
    SetActive(enable);
    // The card is active but scaled to nothing, so ShowReward can tell it from an unused card,
    // which is inactive.
    if (enable) GetObject().SetScale(0);
}

void ItemChestReward::SetView(TypeItem type, int amount) {
    nameReward = type;
    sum = amount;
    txtSum->text = std::to_string(sum);
    icon.Show(*imgItem, type, 0.5f);
}

void ItemChestReward::ShowReward() {
    if (IsActive()) anim->Play();
}

void ItemChestReward::MakeX2() {
    // Started while `sum` still holds the single amount, so it has to stay ahead of the doubling.
    StartRoutine(TickUpToDouble(txtSum, sum));
    sum = SaturatingMultiply(sum, 2);
}

void GrantChestItem(TypeItem type, int sum) {
    switch (type) {
        case TypeItem::Coin:
        case TypeItem::Gem:
        case TypeItem::Energy: RewardDatabase::Claim(type, sum, kChestReason, true); break;
        case TypeItem::Stealthy:
        case TypeItem::Drone:
        case TypeItem::Crazy: Tables().boostData->Claim(type, sum, kChestReason); break;
        default: break;
    }
}

// The effect and the grant each choose by type in a switch of their own, so a new type has to be
// added to both, or it would fly without being paid or be paid without flying.
void ItemChestReward::MakeFlyReward() {
    const Vec2 from = Camera::WorldPointOf(GetObject());
    switch (nameReward) {
        case TypeItem::Coin:
        case TypeItem::Gem:
        case TypeItem::Energy: MoneyEffectController::Instance()->SpawnEffect_GoDestination(from, nameReward); break;
        case TypeItem::Stealthy:
        case TypeItem::Drone:
        case TypeItem::Crazy: MoneyEffectController::Instance()->SpawnEffect_FlyUp(from, nameReward, sum); break;
        default: break;
    }
    GrantChestItem(nameReward, sum);
}

}  // namespace game
