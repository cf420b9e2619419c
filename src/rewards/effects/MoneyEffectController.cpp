/*
 * Takes effects from a pool and starts them, either one that rises in place or a burst that flies
 * to a counter. Each spawn goes through `GetPool` for an idle effect, `Place` to show it, and then
 * a `SetUp` call that starts its motion. `InitState` has to come before a burst, which otherwise
 * flies to points that were never set.
 */
#include "rewards/effects/MoneyEffectController.h"

#include "engine/render/Camera.h"

namespace game {

REGISTER_COMPONENT(MoneyEffectController);

using enum MoneyEffect::TypeMoveEffect;

void MoneyEffectController::Bind(Fields& fields) {
    fields.Require("moneyEffectTemplate", moneyEffectTemplate);
    fields.Link("parentPool", parentPool);
}

void MoneyEffectController::InitState(Vec2 energy, Vec2 coin, Vec2 gem) {
    posDestination_Enegry = Camera::WorldToScreen(energy);
    posDestination_Coin = Camera::WorldToScreen(coin);
    posDestination_Gem = Camera::WorldToScreen(gem);
}

void MoneyEffectController::SpawnEffect_FlyUp(Vec2 posSpawn, TypeItem itemType, int value, bool isSpawnItemPlayer,
                                              Ref<Object> objectFollow) {
    if (const auto effect = Spawn(FlyUp, posSpawn, objectFollow))
        effect->SetUpFlyUp(itemType, value, isSpawnItemPlayer);
}

void MoneyEffectController::SpawnEffectText_FlyUp(Vec2 posSpawn, std::string_view value, bool isSpawnItemPlayer,
                                                  Ref<Object> objectFollow) {
    // A text takes an idle icon of the counters' kind, and rises as a fly-up.
    if (const auto effect = Spawn(MoveToCome, posSpawn, objectFollow)) effect->SetUpTextFlyUp(value, isSpawnItemPlayer);
}

void MoneyEffectController::SpawnEffect_GoDestination(Vec2 posSpawn, TypeItem itemType, const Action& actionCome,
                                                      Ref<Object> objectFollow) {
    StartRoutine(GoDestination(posSpawn, itemType, actionCome, objectFollow));
}

Ref<MoneyEffect> MoneyEffectController::GetPool(MoneyEffect::TypeMoveEffect type) {
    for (const Ref<MoneyEffect>& effect : poolEffect) {
        // The type is that of the effect's last use, so one taken for a text counts as a fly-up
        // from then on.
        if (effect->typeMoveEffect == type && !effect->GetObject().IsActiveSelf()) return effect;
    }
    const Ref<MoneyEffect> effect = moneyEffectTemplate.Create<MoneyEffect>(parentPool.Get());
    if (effect) poolEffect.push_back(effect);
    return effect;
}

Ref<MoneyEffect> MoneyEffectController::Spawn(MoneyEffect::TypeMoveEffect type, Vec2 posSpawn,
                                              Ref<Object> objectFollow) {
    const Ref<MoneyEffect> effect = GetPool(type);
    // This activates the effect, so the next `GetPool` passes over it even in the same frame.
    if (effect) effect->Place(posSpawn, objectFollow);
    return effect;
}

// The parameters are values because the routine outlives the call that starts it, and a reference
// to the caller's action could dangle after the first wait.
Routine MoneyEffectController::GoDestination(Vec2 posSpawn, TypeItem itemType, Action actionCome,
                                             Ref<Object> objectFollow) {
    const Vec2 destination = DestinationOf(itemType);
    for (int left = Random::Range(7, 10); left > 0; --left) {
        const Vec2 offset{Random::Range(0.f, 0.3f), Random::Range(0.f, 0.3f)};
        if (const auto effect = Spawn(MoveToCome, posSpawn + offset, objectFollow)) {
            effect->SetUpMoveCome(destination, itemType, actionCome);
        }
        // Nine icons start within 0.32 s, and each is under way for 0.8 s, so they overlap in the
        // air.
        co_await RealSeconds(0.04f);
    }
}

Vec2 MoneyEffectController::DestinationOf(TypeItem itemType) const {
    switch (itemType) {
        case TypeItem::Coin: return posDestination_Coin;
        case TypeItem::Gem: return posDestination_Gem;
        case TypeItem::Energy: return posDestination_Enegry;
        // Other items have no counter, and fly to where the world's origin is seen at that moment.
        default: return Camera::WorldToScreen({});
    }
}

}  // namespace game
