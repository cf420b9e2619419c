#pragma once

#include "engine/navigation/NavAgent.h"
#include "gameplay/enemies/DataEnemy.h"
#include "gameplay/enemies/EnemyState.h"
#include "gameplay/enemies/PatrolRoute.h"
#include "gameplay/enemies/Watcher.h"

namespace game {

class CharacterAniCtr;

/// Base of every opponent, with the behaviour of a guard.
///
/// A state is asked for with `RequestState`, and the next think step starts its routine. Starting a routine stops no
/// other, so several may watch and shoot side by side: a guard who has been alarmed often is the more dangerous for it.
class EnemyController : public Watcher {
public:
    void Bind(Fields& fields) override;

    /// Starts it off, once the level is the current one. Its damage is multiplied by `xDame`.
    virtual void Init(int xDame);
    virtual void WasKilled();
    /// The level is won: it stands where it is.
    void EndLevel();
    /// The run is given up: it goes with its level unbeaten, so nothing is reported, paid or shown.
    void LeaveLevel();
    /// Sets it walking again, after an arrival or a revive.
    virtual void MoveRandom();

    // What the level tells everyone. The level runs the two routines, so they outlast the guard's own.
    virtual Routine ListenEnemyDie(Vec2 pos);
    virtual Routine ListenDetectPlayer(Vec2 posEnemyDetect, Vec2 posPlayer);
    virtual void ListenPlayerDie();

    Vec2 Position() const { return GetObject().Position(); }

    /// How far outside its cone of light an opponent still notices the player, in degrees.
    static constexpr float kSightMargin = 5;

    bool isBoss = false;
    /// Its row in the enemy table.
    int ID_Enemy = 0;
    /// The player must be facing it to kill it.
    bool isKillOnlyFont = false;
    EnemyState curState = EnemyState::Wander;

protected:
    /// A revive clears this much room around the player.
    static constexpr float kReviveRadius = 2;

    // Life and death: EnemyController.cpp
    /// For the `Bind` of those who are built like a guard: with legs, marks and a muzzle.
    void LinkGuardParts(Fields& fields);
    void OnLateFrame() override;
    void OnDeactivate() override;
    virtual void InitInfo();
    void RegisterListenerEvent();
    virtual void OnPlayerReSpawn();
    void RequestState(EnemyState state);
    /// A guard's frame step. Every few frames it starts the routine of a state that has been asked for.
    void Think();
    /// `gait` is the part of the speed that the legs show.
    void SetSpeed(float timesDefault, float gait);

    // Walking: EnemyPatrol.cpp
    virtual void ChaseMoreHandle() {}
    virtual void StopMove();

    // Seeing and hearing: EnemyPerception.cpp
    virtual bool CheckHitPlayer() const;
    virtual Routine DetectPlayer();
    virtual void HandleDetectPlayer() {}
    /// Raises the alarm.
    void PushDetectPlayer() const;
    /// Forgets the player and stands still.
    void CalmDown();

    // Fighting: EnemyCombat.cpp
    virtual void StartAttack() { StartRoutine(Attack()); }
    float ScaledDamage() const { return data.Damage() * static_cast<float>(coefficient); }
    /// One frame's worth of turning toward the player.
    void RotationFollowPlayer(float speed) const;
    /// Never ends by itself.
    Routine RotateToPlayer(float speedRotate);

    Ref<NavAgent> agent;
    Ref<CharacterAniCtr> aniCtr;
    PatrolRoute route;
    DataEnemyModle data;
    int coefficient = 1;
    bool isInited = false;
    bool changeState = false;

    float defaultSpeed = 0.7f;
    /// From a sighting to the attack.
    float timeDelayDetectPlayer = 0.1f;
    /// How long it follows a player whom it can no longer shoot.
    float timeTrackPlayer = 4;
    /// From a sighting until it gives up following. It hears nothing meanwhile.
    bool isEnemyDetect = false;

private:
    /// The kind that carries the takings: it neither stops to listen nor shoots.
    static constexpr int kCoinGuard = 2;

    void SetStateStart();
    void AIEnemyLogic();
    void HideMarks() const;
    void Die();
    void PushEventDie() const;

    Routine Wander();
    Routine Chase();
    Routine WaitAndMove();
    void ArriveAt(const PointEnemy& point);
    void LeavePoint();
    void OnSweepStep();
    void _RotateObserve(int fromAngle, int toAngle, int count);
    void WalkTo(Vec2 spot);
    Routine MoveToPos(Vec2 _curPos);
    void ArriveAtSpot();
    void StartRunning();
    void SearchAroundPlayer();

    bool CheckCanShot() const;
    bool IsPlayerAtArmsLength() const;
    float WatchTime() const { return ID_Enemy == kCoinGuard ? 0 : timeDelayBeforeMove; }
    /// Starts `DetectPlayer` if the player is in sight.
    bool LookForPlayer();

    Routine Attack();
    void Shot(Vec2 posPlayer);
    Routine TrackPlayerOnTime(float _time);
    Routine EnemyBonusFolowPlayer();

    /// The marks "?" and "!".
    Ref<Object> hoiCham;
    Ref<Object> chamThan;
    /// The muzzle.
    Ref<Object> gun;

    /// The pause before it walks to a reported spot.
    float delayBetweenPoints = 0.3f;
    /// How long it watches after an alarm or a noise.
    float timeDelayBeforeMove = 0.3f;
    float disCanShot = 6;
    float disCanListen = 6;
    float timeChase = 0;
    float curTimeChase = 0;

    /// It has been alerted since the player last died.
    bool isEnemyChase = false;
    bool isMovingToPos = false;
    /// It is on its way to a patrol point, or sweeping there. The next patrol step waits for this.
    bool isWaitRotateComplete = false;
    /// It has given up its patrol for good, to run after the player.
    bool enemyBonusFolowPlayer = false;
    int _countRotateObserve = 0;
    RoutineHandle corMvPos;
    RoutineHandle corFollow;
};

}  // namespace game
