// What a guard sees and hears, and what it does about it.

#include "core/audio/MusicManager.h"
#include "gameplay/enemies/EnemyController.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/scene/GamePlayController.h"

namespace game {

/// So close that neither the cone, nor walls, nor stealth hide the player.
bool EnemyController::IsPlayerAtArmsLength() const { return IsPlayerNear(Eye(), dynamicLight->LightRadius / 3); }

bool EnemyController::CheckHitPlayer() const {
    // Arm's length is a third of the light's radius: with a radius of 6, a player within 2 is
    // noticed even from behind.
    return IsPlayerAtArmsLength() || IsPlayerInCone(dynamicLight->LightRadius, kSightMargin);
}

bool EnemyController::CheckCanShot() const {
    // Tested before arm's length, so a stealthy player close by is noticed but not shot at.
    if (!IsPlayerNear(Eye(), disCanShot) || Player().isStealthy) return false;
    return IsPlayerAtArmsLength() || IsPlayerInCone(disCanShot, kSightMargin);
}

// More than a test: each true answer starts another `DetectPlayer`, so the routines that call this
// leave their loops on it.
bool EnemyController::LookForPlayer() {
    if (!CheckHitPlayer()) return false;
    StartRoutine(DetectPlayer());
    return true;
}

Routine EnemyController::DetectPlayer() {
    isMovingToPos = false;
    // `StopMove` below cuts off the walk or sweep that would clear this in `LeavePoint`. Left set,
    // it would keep the next patrol step waiting.
    isWaitRotateComplete = false;
    isEnemyDetect = true;
    isEnemyChase = true;
    StopMove();
    chamThan->SetActive(true);
    PlaySfx(ID_Enemy == 0 ? &MusicManager::sfxReload1 : &MusicManager::sfxReload2);
    co_await Seconds(timeDelayDetectPlayer);
    Player().isDiscovered = true;
    chamThan->SetActive(false);
    SetColorLight(kRed);
    RequestState(EnemyState::Attack);
    HandleDetectPlayer();
}

void EnemyController::PushDetectPlayer() const {
    GamePlayController::Instance()->CallDetectPlayer(Eye(), PlayerPosition());
}

Routine EnemyController::ListenDetectPlayer(Vec2 posEnemyDetect, Vec2 posPlayer) {
    // This also makes a shooting guard ignore the alarms it raises itself.
    if (curState == EnemyState::Attack || isEnemyDetect || isMovingToPos) co_return;
    // Out of earshot, the guard only takes up its patrol at a run. Within earshot it stops,
    // watches, and then shoots or walks to the reported spot.
    if (Distance(posEnemyDetect, Eye()) > disCanListen) {
        Tween::KillAll(GetObject());
        co_return RequestState(EnemyState::Chase);
    }
    isEnemyChase = true;
    StopMove();
    hoiCham->SetActive(true);
    for (float watched = 0; watched < WatchTime(); watched += Time::Delta()) {
        if (LookForPlayer()) co_return hoiCham->SetActive(false);
        co_await NextFrame();
        // The guard may have been killed during the wait, which does not end this routine.
        if (!IsActive()) co_return;
    }
    hoiCham->SetActive(false);
    CheckCanShot() ? RequestState(EnemyState::Attack) : WalkTo(posPlayer);
}

Routine EnemyController::ListenEnemyDie(Vec2 pos) {
    constexpr float kTick = 0.1f;
    if (Distance(pos, Eye()) > disCanListen || curState == EnemyState::Attack || isEnemyDetect) co_return;
    StopMove();
    hoiCham->SetActive(true);
    // With 0.3 seconds to watch, it looks about three times. The coin guard has none and sets off
    // at once.
    for (float watched = 0; watched < WatchTime(); watched += kTick) {
        if (LookForPlayer()) co_return;
        co_await Seconds(kTick);
        if (!IsActive()) co_return;
    }
    hoiCham->SetActive(false);
    WalkTo(pos);
}

void EnemyController::ListenPlayerDie() {
    // Routines go first: a `DetectPlayer` still in its delay would otherwise ask for an attack
    // after `CalmDown` has asked for Wander.
    StopAllRoutines();
    CalmDown();
}

void EnemyController::CalmDown() {
    agent->Stop();
    HideMarks();
    isEnemyDetect = false;
    isEnemyChase = false;
    isMovingToPos = false;
    RequestState(EnemyState::Wander);
    SetColorLight(kYellow);
}

}  // namespace game
