#pragma once

#include "core/util/Pool.h"

namespace game {

class EnemyController;
class Level;

/// The drone of the boost: it hovers beside the player and fires at every opponent in range at once.
class DroneController : public Component {
public:
    void Bind(Fields& fields) override;

    void Init();
    /// Stops firing, and flies to the height of its parent, which lies outside the level.
    void FlyOut();
    /// Out of sight at once.
    void Park();

protected:
    void OnFrame() override;

private:
    void FollowPlayer() const;
    void Shoot();
    bool IsTarget(const EnemyController& enemy) const;

    Ref<Object> posShoot;
    Template bulletTemplate;
    Ref<Object> contentPool;
    float smoothing = 5;
    float radiusAttack = 3.5f;
    float delayAttack = 0.5f;

    Ref<Object> target;
    Ref<Level> currentLevel;
    Pool poolBullet;
    bool isInited = false;
    /// The seconds since the last volley.
    float timer = 0;
};

}  // namespace game
