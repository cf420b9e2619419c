/*
 * Plays a short "+amount" pop-up over an icon, on objects taken from a pool. SetEffect starts
 * Play, which grows, lifts, blinks and fades the object in about two seconds and then deactivates
 * it.
 */
#include "rewards/daily_gift/EffectController.h"

#include "core/app/DataContains.h"
#include "core/tables/IconItemData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

REGISTER_COMPONENT(EffectController);
REGISTER_COMPONENT(ItemEffect);

void ItemEffect::Bind(Fields& fields) {
    fields.Link("icon", icon);
    fields.Link("txtValue", txtValue);
}

Routine ItemEffect::Play(TypeItem typeItem, int amount, float size) {
    Object& pop = GetObject();
    pop.SetScale(0);
    Tween::Scale(pop, size, 0.1f).Unscaled();
    co_await RealSeconds(0.1f);

    pop.SetLocalPosition({0, 0});
    // A reused object is still transparent from the fade that ended its last run.
    icon->color = txtValue->color = kWhite;
    icon->sprite = Tables().iconItemData->GetIcon(typeItem);
    txtValue->text = fmt::format("+{}", amount);
    Tween::MoveLocal(pop, {0, 100}, 0.5f).Unscaled();
    co_await RealSeconds(0.5f + 0.15f);

    Tween::Fade(*txtValue, 100 / 255.0f, 0.25f).Loops(3).Unscaled();
    co_await RealSeconds(3 * 0.25f);

    // Ends the blinking first, so that it cannot work against the final fade of the same text.
    Tween::KillAll(*txtValue);
    Tween::Fade(*icon, 0, 0.5f).Unscaled();
    Tween::Fade(*txtValue, 0, 0.5f).Unscaled();
    Tween::MoveLocal(pop, {0, 150}, 0.5f).Unscaled();
    co_await RealSeconds(0.5f);
    SetActive(false);
}

void EffectController::SetEffect(TypeItem typeItem, int amount, float size) {
    const Ref<Object> pop = pooledObjects.Take(itemEffectTemplate, GetObject(), std::nullopt, false);
    // Without an object only the visual is skipped.
    if (!pop) return;
    ItemEffect& effect = *pop->Get<ItemEffect>();
    effect.StartRoutine(effect.Play(typeItem, amount, size));
}

}  // namespace game
