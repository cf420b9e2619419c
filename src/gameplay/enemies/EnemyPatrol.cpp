// Where a guard walks: its patrol, the sweeps at checkpoints, and the way to a spot that it has heard of.

#include "gameplay/enemies/CharacterAniCtr.h"
#include "gameplay/enemies/EnemyController.h"
#include "services/remote/Remote.h"

namespace game {
namespace {

constexpr Remote<int> kChasePlayerForever{"chase_player_forever", 0};
constexpr float kGlanceSeconds = 0.2f;
/// At a run the legs show only this much of the speed.
constexpr float kRunningGait = 0.75f;
constexpr std::size_t kSearchAreaPoints = 6;

}  // namespace

Routine EnemyController::Wander() {
    isWaitRotateComplete = false;
    SetSpeed(1, 1);
    agent->rotateSpeed = 200;
    while (!LookForPlayer()) co_await Seconds(kGlanceSeconds);
}

/// A chase has no destination of its own: it is the patrol, at a run.
Routine EnemyController::Chase() {
    isWaitRotateComplete = false;
    co_await NextFrame();
    SetSpeed(4, kRunningGait);
    agent->rotateSpeed = 300;
    isEnemyChase = true;
    ChaseMoreHandle();
    const bool isEndless = kChasePlayerForever() > 0;
    while (true) {
        if (!isEndless && !isMovingToPos) {
            curTimeChase += kGlanceSeconds;
            if (timeChase <= curTimeChase) co_return RequestState(EnemyState::Wander);
        }
        if (LookForPlayer()) co_return;
        co_await Seconds(kGlanceSeconds);
    }
}

void EnemyController::MoveRandom() {
    if (!enemyBonusFolowPlayer) {
        StartRoutine(WaitAndMove());
    } else if (!corFollow.IsRunning()) {
        corFollow = StartRoutine(EnemyBonusFolowPlayer());
    }
}

Routine EnemyController::WaitAndMove() {
    co_await Until([this] { return !isWaitRotateComplete; });
    Tween::KillAll(GetObject());
    co_await Seconds(static_cast<float>(Random::Range(0, 20)) / 100);
    const Ref<PointEnemy> point = route.getCurPoint();
    if (!point) co_return;
    // A walk to a spot that is under way loses its destination here, and so would never end.
    if (!corMvPos.IsRunning()) isMovingToPos = false;
    isWaitRotateComplete = true;
    agent->SetDestination(point->GetObject().Position(), {this, [this, point] { ArriveAt(*point); }});
}

void EnemyController::ArriveAt(const PointEnemy& point) {
    aniCtr->Brake(0.6f);
    if (point._typePoint == TypePoint::Normal) return LeavePoint();
    aniCtr->SwitchIdle();
    const bool isSpan = point.fromAngle != point.toAngle;
    _RotateObserve(isSpan ? point.fromAngle : 60, isSpan ? point.toAngle : -60, std::max(point.count, 2));
}

void EnemyController::LeavePoint() {
    isWaitRotateComplete = false;
    isEnemyChase ? aniCtr->SwitchChasing() : aniCtr->SwitchWander();
}

/// One sweep, which starts the next. The first is only the turn to `fromAngle`, and so is quicker.
void EnemyController::_RotateObserve(int fromAngle, int toAngle, int count) {
    const int angle = _countRotateObserve % 2 == 1 ? toAngle : fromAngle;
    Tween::Rotate(GetObject(), static_cast<float>(angle), _countRotateObserve == 0 ? 1.5f : 4)
        .OnUpdate(this, &EnemyController::OnSweepStep)
        .OnComplete(this, [=, this] {
            if (++_countRotateObserve <= count) return _RotateObserve(fromAngle, toAngle, count);
            _countRotateObserve = 0;
            LeavePoint();
        });
}

void EnemyController::OnSweepStep() {
    if (LookForPlayer()) _countRotateObserve = 0;
}

void EnemyController::StopMove() {
    Tween::KillAll(GetObject());
    route.FreeCurPoint();
    agent->Stop();
    aniCtr->SwitchIdle();
}

void EnemyController::WalkTo(Vec2 spot) {
    corMvPos.Stop();
    corMvPos = StartRoutine(MoveToPos(spot));
}

Routine EnemyController::MoveToPos(Vec2 _curPos) {
    isMovingToPos = true;
    agent->Pause();
    co_await Seconds(delayBetweenPoints);
    StartRunning();
    aniCtr->Brake(0.3f);
    agent->SetDestination(_curPos, {this, &EnemyController::ArriveAtSpot});
}

void EnemyController::ArriveAtSpot() {
    isMovingToPos = false;
    RequestState(isEnemyChase ? EnemyState::Chase : EnemyState::Wander);
    SearchAroundPlayer();
}

void EnemyController::StartRunning() {
    SetSpeed(3, kRunningGait);
    aniCtr->SwitchChasing();
    agent->Resume();
}

void EnemyController::SearchAroundPlayer() { route.SetListCurPoint(PlayerPosition(), kSearchAreaPoints); }

}  // namespace game
