#pragma once

#include "core/Singleton.h"
#include "rewards/effects/MoneyEffect.h"

namespace game {

/// Shows what the player has gained, over every scene. It only shows, and changes nothing stored.
/// Positions are world points; `Camera::WorldPointOf` gives a widget's.
class MoneyEffectController : public Component, public Singleton<MoneyEffectController> {
public:
    void Bind(Fields& fields) override;

    /// Where the home screen's counters are. Icons fly to those places of the screen in every scene.
    void InitState(Vec2 energy, Vec2 coin, Vec2 gem);

    /// An icon and "+50" that rise and fade.
    void SpawnEffect_FlyUp(Vec2 posSpawn, TypeItem itemType, int value, bool isSpawnItemPlayer = false,
                           Ref<Object> objectFollow = {});
    void SpawnEffectText_FlyUp(Vec2 posSpawn, std::string_view value, bool isSpawnItemPlayer = false,
                               Ref<Object> objectFollow = {});
    /// Seven to nine icons that fly to their counter. `actionCome` runs as each of them lands.
    void SpawnEffect_GoDestination(Vec2 posSpawn, TypeItem itemType, const Action& actionCome = {},
                                   Ref<Object> objectFollow = {});

    /// A free effect. Empty only while the game quits.
    Ref<MoneyEffect> GetPool(MoneyEffect::TypeMoveEffect type);

protected:
    void OnCreate() override { instance = this; }

private:
    Ref<MoneyEffect> Spawn(MoneyEffect::TypeMoveEffect type, Vec2 posSpawn, Ref<Object> objectFollow);
    Routine GoDestination(Vec2 posSpawn, TypeItem itemType, Action actionCome, Ref<Object> objectFollow);
    Vec2 DestinationOf(TypeItem itemType) const;

    // Screen points, because a level's camera moves.
    Vec2 posDestination_Enegry;
    Vec2 posDestination_Coin;
    Vec2 posDestination_Gem;
    Template moneyEffectTemplate;
    Ref<Object> parentPool;
    std::vector<Ref<MoneyEffect>> poolEffect;
};

}  // namespace game
