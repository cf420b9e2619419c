#pragma once

#include <vector>

#include "core/Prelude.h"

namespace game {

/// Three muzzles that fire a fan of bullets.
class BossGun : public Component {
public:
    void Bind(Fields& fields) override;

    /// Turns the outer muzzles this far to either side.
    void SetAngleBullet(float angle) const;
    void Shoot() const;

    /// Fires `turns` fans, `delayTurn` apart. Those after the first are narrower by `deltaAngleBetween`.
    void ShootWithTurn(int turns, float firstAngleBetween, float deltaAngleBetween, float delayTurn,
                       const Action& actShoot = {});
    void StopShootWithTurn();

    /// Fires `time` fans, each after `delay`; endlessly when `time` is not positive.
    void ShootWithDelay(float delay, int time);
    void StopShootWithDelay();

    Template bullet;
    bool isShooting = false;

private:
    Routine ShootTurn(int turns, float firstAngleBetween, float deltaAngleBetween, float delayTurn, Action actShoot);
    Routine Shoot(float delay, int time) const;

    std::vector<Ref<Object>> pointGuns;
    RoutineHandle corShootingTurn;
    RoutineHandle corShotDelay;
};

}  // namespace game
