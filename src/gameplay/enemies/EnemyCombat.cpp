// How a guard fights: it shoots while it can, and then follows the player for a while.

#include "core/audio/MusicManager.h"
#include "gameplay/enemies/Bullet.h"
#include "gameplay/enemies/CharacterAniCtr.h"
#include "gameplay/enemies/EnemyController.h"
#include "gameplay/pickups/GamePool.h"

namespace game {

Routine EnemyController::Attack() {
    constexpr float kTick = 0.1f;
    constexpr float kAimSpeed = 35;
    HideMarks();
    PushDetectPlayer();
    curState = EnemyState::Attack;
    if (ID_Enemy == kCoinGuard) {
        enemyBonusFolowPlayer = true;
        StopAllRoutines();
        co_return MoveRandom();
    }
    while (true) {
        RotationFollowPlayer(kAimSpeed);
        StopMove();
        if (!CheckCanShot()) break;
        Shot(PlayerPosition());
        PushDetectPlayer();
        co_await Seconds(kTick);
        RotationFollowPlayer(kAimSpeed);
        co_await Seconds(kTick);
    }
    SetColorLight(kYellow);
    StartRoutine(TrackPlayerOnTime(timeTrackPlayer));
}

void EnemyController::Shot(Vec2 posPlayer) {
    aniCtr->SwitchAttacking(1, -1, false);
    GamePool& pool = *GamePool::Instance();
    const Ref<Object> bullet = pool.GetPooledObject(pool.itemBullet, gun->Position(), gun->Rotation());
    // Not normalised: however far off the player stands, the bullet takes the same time to get there.
    const Vec2 direction = posPlayer - gun->Position();
    bullet->Get<Bullet>()->SetBulletState(direction, ScaledDamage(), Bullet::kKeepSpeed);
    PlaySfx(&MusicManager::sfxShot);
}

Routine EnemyController::TrackPlayerOnTime(float _time) {
    constexpr int kFramesPerLook = 10;
    StopMove();
    isEnemyDetect = true;
    StartRunning();
    for (float elapsed = 0;;) {
        if (Time::FrameCount() % kFramesPerLook == 1) {
            agent->SetDestination(PlayerPosition());
            elapsed += kFramesPerLook * Time::Delta();
            if (_time <= elapsed) break;
            if (LookForPlayer()) co_return;
        }
        co_await NextFrame();
    }
    isEnemyDetect = false;
    SearchAroundPlayer();
    RequestState(EnemyState::Chase);
    aniCtr->SwitchChasing();
}

/// Keeps at the player's heels and hurts nobody. After a revive it takes up the pursuit again.
Routine EnemyController::EnemyBonusFolowPlayer() {
    curState = EnemyState::Attack;
    StopMove();
    SetColorLight(kRed);
    agent->stoppingDistance = 0.6f;
    while (true) {
        StartRunning();
        agent->SetDestination(PlayerPosition());
        co_await Seconds(1);
    }
}

void EnemyController::RotationFollowPlayer(float speed) const {
    const float target = Heading(PlayerPosition() - Position());
    GetObject().SetRotation(LerpAngle(GetObject().Rotation(), target, speed * Time::Delta()));
}

Routine EnemyController::RotateToPlayer(float speedRotate) {
    while (true) {
        RotationFollowPlayer(speedRotate);
        co_await NextFrame();
    }
}

}  // namespace game
