/*
 * Keeps the drone beside the player and sends bullets at the opponents within its radius. `Init`
 * switches on the work of `OnFrame`, which moves the drone first and then fires; `FlyOut` and
 * `Park` switch it off through `isInited`. Tweens and `FollowPlayer` write the same position, so
 * only one of them may drive the drone at a time.
 */
#include "gameplay/boosts/DroneController.h"

#include "core/audio/MusicManager.h"
#include "gameplay/boosts/DroneBullet.h"
#include "gameplay/bosses/Boss.h"
#include "gameplay/levels/Level.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/scene/GamePlayController.h"

namespace game {

REGISTER_COMPONENT(DroneController);

namespace {

constexpr Vec2 kOffset{0.5f, 0};
constexpr Vec2 kParkingPlace{1000, 1000};
constexpr float kFlyOutSeconds = 3;

}  // namespace

void DroneController::Bind(Fields& fields) {
    fields.Link("posShoot", posShoot);
    fields.Require("bulletTemplate", bulletTemplate);
    fields.Link("contentPool", contentPool);
    fields.Read("smoothing", smoothing);
    fields.Read("radiusAttack", radiusAttack);
    fields.Read("delayAttack", delayAttack);
}

void DroneController::Init() {
    const GamePlayController& game = *GamePlayController::Instance();
    target = &game.playerController->GetObject();
    currentLevel = game.currentLevel;
    // A fly-out from the boost before may still be running, and would pull against `FollowPlayer`.
    Tween::KillAll(GetObject());
    GetObject().SetPosition(target->Position() + kOffset);
    // A full timer lets the first volley go as soon as someone is in range.
    timer = delayAttack;
    isInited = true;
}

void DroneController::FlyOut() {
    isInited = false;
    Tween::MoveLocal(GetObject(), {GetObject().LocalPosition().x, 0}, kFlyOutSeconds);
}

void DroneController::Park() {
    isInited = false;
    Tween::KillAll(GetObject());
    GetObject().SetLocalPosition(kParkingPlace);
}

void DroneController::OnFrame() {
    if (!isInited) return;
    FollowPlayer();
    Shoot();
}

void DroneController::FollowPlayer() const {
    // At a smoothing of 5, a frame of 0.02 seconds closes a tenth of the gap. The clamp keeps a
    // long frame from carrying the drone past its place.
    const float blend = Clamp01(smoothing * Time::Delta());
    GetObject().SetPosition(Lerp(GetObject().Position(), target->Position() + kOffset, blend));
}

void DroneController::Shoot() {
    if (timer < delayAttack) {
        timer += Time::Delta();
        return;
    }
    if (!currentLevel) return;
    const Vec2 muzzle = posShoot->Position();
    for (const auto& enemy : currentLevel->listEnemies) {
        if (!enemy || !IsTarget(*enemy)) continue;
        const Ref<Object> bullet = poolBullet.Take(bulletTemplate, *contentPool, Placement{muzzle}, false);
        bullet->Get<DroneBullet>()->Init(enemy->Position() - muzzle);
        PlaySfx(&MusicManager::sfxDroneShoot);
        // Reset only by a shot: without a target the timer stays full, and the next one to come in
        // range is fired at without delay. The loop goes on, so the other targets get their
        // bullets in the same volley.
        timer = 0;
    }
}

bool DroneController::IsTarget(const EnemyController& enemy) const {
    // A boss who cannot be hurt at the moment would only waste the bullet.
    if (GamePlayController::isShowBoss && enemy.isBoss && !enemy.GetObject().Get<Boss>()->isCanTakeDamage) return false;
    return enemy.IsActive() && Distance(GetObject().Position(), enemy.Position()) <= radiusAttack;
}

}  // namespace game
