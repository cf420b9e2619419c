/*
 * Fires fans of bullets from three muzzles, whose rotation alone decides where the bullets go.
 * `Shoot` fires one fan; `ShootWithTurn` and `ShootWithDelay` repeat it in a routine of their own.
 * Both raise the shared `isShooting`, and each has its own handle and its own method to stop it.
 */
#include "gameplay/bosses/BossGun.h"

#include "gameplay/enemies/Bullet.h"
#include "gameplay/pickups/GamePool.h"

namespace game {
namespace {

constexpr float kDamage = 5;
constexpr float kBulletSpeed = 8;

}  // namespace

REGISTER_COMPONENT(BossGun);

void BossGun::Bind(Fields& fields) {
    fields.Require("bullet", bullet);
    fields.Link("pointGuns", pointGuns);
    // `SetAngleBullet` reaches for the indices 0 to 2 without a check.
    if (pointGuns.size() != 3) fields.Fail("a gun needs three muzzles");
}

void BossGun::SetAngleBullet(float angle) const {
    pointGuns[0]->SetLocalRotation(angle);
    pointGuns[1]->SetLocalRotation(0);
    pointGuns[2]->SetLocalRotation(-angle);
}

void BossGun::Shoot() const {
    const Ref<GamePool> pool = GamePool::Instance();
    if (!pool) return;
    for (const Ref<Object>& muzzle : pointGuns) {
        const Ref<Object> shot = pool->GetPooledObject(bullet, muzzle->Position(), muzzle->Rotation());
        shot->Get<Bullet>()->SetBulletState(muzzle->Up(), kDamage, kBulletSpeed);
    }
}

void BossGun::ShootWithTurn(int turns, float firstAngleBetween, float deltaAngleBetween, float delayTurn,
                            const Action& actShoot) {
    isShooting = true;
    corShootingTurn = StartRoutine(ShootTurn(turns, firstAngleBetween, deltaAngleBetween, delayTurn, actShoot));
}

// `actShoot` is taken by value because the routine goes on after the caller's action may be gone.
Routine BossGun::ShootTurn(int turns, float firstAngleBetween, float deltaAngleBetween, float delayTurn,
                           Action actShoot) {
    // The series before left the muzzles at the narrow angle.
    SetAngleBullet(firstAngleBetween);
    for (; turns > 0; --turns) {
        actShoot();
        Shoot();
        // Narrowed from the first angle, not step by step: 60 and 30 give 60, 30, 30 for three
        // turns.
        SetAngleBullet(firstAngleBetween - deltaAngleBetween);
        // Waits after the last fan too, so two turns of 0.5 seconds hold `isShooting` for a full
        // second.
        co_await Seconds(delayTurn);
    }
    isShooting = false;
}

void BossGun::StopShootWithTurn() {
    corShootingTurn.Stop();
    // A stopped routine never reaches the line that clears the flag.
    isShooting = false;
}

void BossGun::ShootWithDelay(float delay, int time) {
    isShooting = true;
    corShotDelay = StartRoutine(Shoot(delay, time));
}

Routine BossGun::Shoot(float delay, int time) const {
    for (int fired = 0; time <= 0 || fired < time; ++fired) {
        // The wait comes first: a delay of 1 and a `time` of 3 fire after 1, 2 and 3 seconds.
        co_await Seconds(delay);
        Shoot();
    }
}

void BossGun::StopShootWithDelay() {
    corShotDelay.Stop();
    isShooting = false;
}

}  // namespace game
