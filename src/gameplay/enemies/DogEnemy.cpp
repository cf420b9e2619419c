/*
 * Runs a dog as a small state machine, one state's method a frame. At heel or in chase it checks
 * its reach, and a player within it starts DetectPlayer, a pause that leads to the attack; from
 * there it bites until he is out of reach and then chases again. ChangeStateDog raises
 * `changeState`, which the chase and the attack each take down on their first frame to do their
 * opening steps once.
 */
#include "gameplay/enemies/DogEnemy.h"

#include "core/audio/MusicManager.h"
#include "gameplay/enemies/EnemyGunDog.h"
#include "gameplay/player/PlayerController.h"

namespace game {

REGISTER_COMPONENT(DogEnemy);

void DogEnemy::Bind(Fields& fields) {
    EnemyController::Bind(fields);
    fields.Link("boss", boss);
    fields.Link("dragonCtr", dragonCtr);
    fields.Link("audioDog", audioDog);
    fields.Read("radiusAttack", radiusAttack);
    // The damage comes from the object's own fields; Bite still scales it by the difficulty.
    fields.Require("damage", data.damage);
}

void DogEnemy::Init(int xDame) {
    coefficient = xDame;
    isInited = true;
    RegisterListenerEvent();
    ChangeStateDog(StateDog::FollowBoss);
}

void DogEnemy::ChangeStateDog(StateDog state) {
    stateDog = state;
    changeState = true;
}

void DogEnemy::ChangeSpeedMoveDog(bool isChase) {
    if (isChase && stateDog == StateDog::FollowBoss) ChangeStateDog(StateDog::ChasePlayer);
}

void DogEnemy::OnFrame() {
    if (!isInited) return;
    switch (stateDog) {
        case StateDog::FollowBoss: return FollowBoss();
        case StateDog::ChasePlayer: return ChasePlayer();
        case StateDog::AttackPlayer: return AttackPlayer();
        case StateDog::None: return;
    }
}

void DogEnemy::FollowBoss() {
    const Vec2 target = boss->IsActive() ? boss->posDogFollow->Position() : PlayerPosition();
    if (boss->IsActive()) agent->SetDestination(target);
    PlayAnimDog(Distance(Position(), target) <= 0.3f ? "idle" : "walk", true);
    SniffForPlayer();
}

void DogEnemy::ChasePlayer() {
    if (std::exchange(changeState, false)) {
        agent->maxSpeed = 5 * defaultSpeed;
        agent->rotateSpeed = 150;
        if (MusicManager::Instance()->SoundVolume() > 0) audioDog->Play();
    }
    PlayAnimDog("run", true);
    agent->SetDestination(PlayerPosition());
    SniffForPlayer();
}

void DogEnemy::SniffForPlayer() {
    if (!CheckHitPlayer()) return;
    StartRoutine(DetectPlayer());
    // With None, OnFrame does nothing, so the routine is not begun again in the next frame.
    ChangeStateDog(StateDog::None);
}

Routine DogEnemy::DetectPlayer() {
    StopMove();
    PlayAnimDog("idle", true);
    co_await Seconds(timeDelayDetectPlayer);
    Player().isDiscovered = true;
    ChangeStateDog(StateDog::AttackPlayer);
}

void DogEnemy::AttackPlayer() {
    if (std::exchange(changeState, false)) PushDetectPlayer();
    timeDelayShot += Time::Delta();
    // `timeDelayShot` starts out full, so the first attack bites at once; after that the reach is
    // tested again only when the 0.2 seconds are up.
    if (timeDelayShot + kTimeSlack < kBiteSeconds) return;
    timeDelayShot = 0;
    CheckHitPlayer() ? Bite() : ChangeStateDog(StateDog::ChasePlayer);
}

void DogEnemy::Bite() {
    StopMove();
    RotationFollowPlayer(35);
    audioDog->Pause();
    PlaySfx(&MusicManager::dogAttack);
    PlayAnimDog("can", false);
    Player().HitDam(data.Damage());
    PushDetectPlayer();
}

void DogEnemy::PlayAnimDog(std::string_view clip, bool isLoop) const {
    // The states ask for their clip each frame, and restarting it would hold it on its first pose.
    if (dragonCtr->ClipName() != clip) dragonCtr->Play(clip, isLoop ? Playhead::kOwnSetting : 1);
}

}  // namespace game
