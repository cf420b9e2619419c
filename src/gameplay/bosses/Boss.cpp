/*
 * Drives the stages that the bosses share, while the derived classes supply the fire.
 * `UpdateNewBossStage` is the gate for a change of stage: it sets the light, then starts the
 * routines of the new stage and stops those of the old. A sighting leads from `Idle` to `Attack`;
 * a hit leads through `JumpBack` to `Run`, along a path, and by way of `TakeNewPost` back to
 * `Idle`. Routines and tweens outlive the call that starts them, so each stage has to end what the
 * one before left running.
 */
#include "gameplay/bosses/Boss.h"

#include "core/app/DataContains.h"
#include "gameplay/levels/Level.h"
#include "gameplay/scene/GamePlayController.h"

namespace game {

void Boss::Bind(Fields& fields) {
    EnemyController::Bind(fields);
    fields.Link("dragonCtr", dragonCtr);
    fields.Link("slider", slider);
    fields.Require("exploreEff", exploreEff);

    Ref<Object> paths;
    fields.LinkOptional("BossPaths", paths);
    if (!paths) return;
    // The order of the lines is the order of the flights: the first is run after the first hit.
    for (const Object* line : paths->Children()) {
        PosMoveBoss& path = lstMovePos.emplace_back();
        for (const Object* point : line->Children()) path.posMove.push_back(point->Position());
    }
}

void Boss::Init(int) {
    route.Init(*GamePlayController::Instance()->currentLevel->parPoints);
    curState = EnemyState::None;
    RegisterListenerEvent();
}

void Boss::OnBegin() {
    // Health has to be set before the stage, because `PlayIdle` picks the battered pose at a
    // health of 1 or less.
    _health = _allHealth = Tables().dataEnemy->GetBoss(bossId)->health;
    isCanTakeDamage = true;
    UpdateNewBossStage(EnemyState::Idle);
}

void Boss::OnFrame() {
    if (curState == EnemyState::Idle && CheckHitPlayer()) UpdateNewBossStage(EnemyState::Attack);
}

void Boss::UpdateNewBossStage(EnemyState stage) {
    // Death is final, and a repeated stage must not restart its routines.
    if (curState == stage || curState == EnemyState::Die) return;
    curState = stage;
    // The turn toward a noise may be killed before it completes, and its callback would then never
    // clear the flag.
    isForwardToPlayer = false;
    SetColorLight(stage == EnemyState::Idle ? kYellow : kRed);
    SetActiveLight(stage != EnemyState::Run);
    if (stage == EnemyState::Attack) Attack();
    if (stage == EnemyState::Run) RunAway();
    if (stage == EnemyState::Idle) StartIdleStage();
}

void Boss::StartIdleStage() {
    SetEnableRotation(true);
    PlayIdle();
    corAtk.Stop();
    corAimRealtime.Stop();
    corIdle = StartRoutine(ShootRandom());
}

void Boss::Attack() {
    // Ends the sweep, or a turn toward a noise, so that `RotateToPlayer` alone steers him.
    Tween::KillAll(GetObject());
    corAimRealtime = StartRoutine(RotateToPlayer(5));
    corIdle.Stop();
    corAtk = StartRoutine(AttackPlayer());
}

void Boss::GetHit(float hit) {
    if (!CanBeHurt()) return;
    StartRoutine(JumpBack());
    _health -= hit;
    slider->value = _health / _allHealth;
    // Closes him to further hits until `standGuard` opens him again, so one flight costs him one
    // hit.
    isCanTakeDamage = false;
    if (_health <= 0) return WasKilled();

    ShowBlast(0.5f);
    // With a health of 3, the first hit leaves 2 and the second leaves 1. At 2.5 a turn takes 0.8
    // seconds in place of 2.
    if (_health == 2) speedAct = 1.5f;
    if (_health == 1) speedAct = 2.5f;
}

/// The wait is not the tween's: he may yet spot the player, which kills his tweens.
Routine Boss::JumpBack() {
    constexpr float kSeconds = 0.2f;
    dragonCtr->Play("idle_2", 0);
    Tween::MoveBy(GetObject(), Normalized(Position() - PlayerPosition()) / 2.f, kSeconds);
    co_await Seconds(kSeconds);
    UpdateNewBossStage(EnemyState::Run);
}

void Boss::WasKilled() {
    if (!IsActive()) return;
    isCanTakeDamage = false;
    ShowBlast(1.5f);
    EnemyController::WasKilled();
}

void Boss::ShowBlast(float radius) const {
    exploreEff.Create(GetObject().Parent(), Placement{Position()})->SetScale(radius);
}

void Boss::RunAway() {
    for (const RoutineHandle& routine : {corIdle, corAtk, corAimRealtime}) routine.Stop();
    Tween::KillAll(GetObject());
    dragonCtr->Play("move", 0);
    Run(0, getCurPath());
}

/// A revive can drive him off before any hit. He takes the first path then.
std::vector<Vec2> Boss::getCurPath() const {
    if (lstMovePos.empty()) return {};
    const int last = static_cast<int>(lstMovePos.size()) - 1;
    // With a health of 3, the first hit gives 3 - 2 - 1 = 0 and the second gives 1. Before a hit
    // the sum is -1, which the clamp lifts to 0; more hits than paths repeat the last.
    return lstMovePos[std::clamp(static_cast<int>(_allHealth - _health - 1), 0, last)].posMove;
}

void Boss::Run(std::size_t index, const std::vector<Vec2>& path) {
    if (index == path.size()) return TakeNewPost();
    // Each arrival starts the next leg. The capture copies the whole path, as the one passed in by
    // `RunAway` is a temporary.
    agent->SetDestination(path[index], {this, [=, this] { Run(index + 1, path); }});
}

void Boss::TakeNewPost() {
    // `curState` is still `Run` here, so he stays invulnerable and the idle fire ends by itself.
    // It begins in earnest when `standGuard` enters `Idle` after the turn.
    StartIdleStage();
    SetActiveLight(true);
    const auto standGuard = [this] {
        isCanTakeDamage = true;
        UpdateNewBossStage(EnemyState::Idle);
    };
    ForwardToPLayer(PlayerPosition(), {this, standGuard});
}

Routine Boss::ListenEnemyDie(Vec2) {
    if (curState != EnemyState::Idle || isForwardToPlayer) co_return;
    isForwardToPlayer = true;
    const auto sweepAgain = [this] {
        isForwardToPlayer = false;
        // He may have changed stage during the turn, and only `Idle` sweeps.
        if (curState == EnemyState::Idle) SetEnableRotation(true);
    };
    ForwardToPLayer(PlayerPosition(), {this, sweepAgain});
}

void Boss::OnPlayerReSpawn() {
    if (IsPlayerNear(Position(), kReviveRadius)) UpdateNewBossStage(EnemyState::Run);
}

void Boss::SetEnableRotation(bool isEnabled) {
    constexpr float kSweep = 85;
    seqRotation.Kill();
    if (!isEnabled) return;
    // The middle is read once, when the sweep starts. Reading it in each turn would let the sweep
    // wander off.
    const auto turnTo = [this, middle = GetObject().Rotation()](float angle) {
        return Tween::Rotate(GetObject(), middle + angle, SPEED_ROTATION / speedAct);
    };
    seqRotation = turnTo(kSweep).Then(turnTo(0)).Then(turnTo(-kSweep)).Then(turnTo(0)).Loops(Tween::kForever);
}

void Boss::ForwardToPLayer(Vec2 des, const Action& actComplete) {
    // The endless sweep would fight this turn for the same rotation.
    SetEnableRotation(false);
    Tween::Rotate(GetObject(), Heading(des - Position()), SPEED_ROTATION / speedAct).OnComplete(actComplete);
}

/// Blended in slowly, so that the recoil of a volley plays out.
void Boss::PlayIdle() const { dragonCtr->FadeIn(IsBattered() ? "idle_2" : "idle_1", 0.3f, 0); }

void Boss::PlayAttack() const { dragonCtr->Play(IsBattered() ? "atk_2" : "atk_1", 1); }

}  // namespace game
