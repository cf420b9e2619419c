#pragma once

#include <vector>

#include "engine/animation/Skeleton.h"
#include "engine/ui/Slider.h"
#include "gameplay/enemies/EnemyController.h"

namespace game {

/// The way that a boss runs after one of his hits.
struct PosMoveBoss {
    std::vector<Vec2> posMove;
};

/// A boss stands and sweeps his light (`Idle`), turns on a player whom he sees (`Attack`), and flees to his next post
/// when he is hit (`Run`). `curState` is that stage. He takes no part in the guards' alarm.
class Boss : public EnemyController {
public:
    /// `bossId` is his row in the table of bosses.
    explicit Boss(int bossId) : bossId(bossId) { isBoss = true; }

    void Bind(Fields& fields) override;

    void Init(int xDame) override;
    void WasKilled() override;
    void MoveRandom() override {}
    Routine ListenEnemyDie(Vec2 pos) override;
    Routine ListenDetectPlayer(Vec2, Vec2) override { co_return; }
    void ListenPlayerDie() override {}

    void GetHit(float hit);
    bool CanBeHurt() const { return isCanTakeDamage && curState != EnemyState::Run; }

    const int bossId;
    /// Clear from a hit until he has run, and turned to face the player.
    bool isCanTakeDamage = false;
    /// One for each hit but the last: the polylines of the map's layer `BossPaths`.
    std::vector<PosMoveBoss> lstMovePos;

protected:
    /// From a sighting to the first volley.
    static constexpr float kAimSeconds = 0.2f;

    void OnBegin() override;
    void OnFrame() override;
    void OnLateFrame() override { slider->GetObject().SetRotation(0); }
    void OnPlayerReSpawn() override;
    bool CheckHitPlayer() const override { return IsPlayerInCone(dynamicLight->LightRadius, kSightMargin); }

    void UpdateNewBossStage(EnemyState stage);
    virtual void RunAway();
    /// His fire in the idle stage. It ends by itself in any other.
    virtual Routine ShootRandom() = 0;
    /// His fire at a player whom he has seen.
    virtual Routine AttackPlayer() { co_return; }

    void PlayIdle() const;
    void PlayAttack() const;

    /// He gets quicker as he gets nearer to death.
    float speedAct = 1;

private:
    static constexpr float SPEED_ROTATION = 2;

    void StartIdleStage();
    void Attack();
    Routine JumpBack();
    void ShowBlast(float radius) const;
    std::vector<Vec2> getCurPath() const;
    void Run(std::size_t index, const std::vector<Vec2>& path);
    void TakeNewPost();
    void SetEnableRotation(bool isEnabled);
    void ForwardToPLayer(Vec2 des, const Action& actComplete);
    bool IsBattered() const { return _health <= 1; }

    Ref<Skeleton> dragonCtr;
    Ref<Slider> slider;
    Template exploreEff;

    float _health = 0;
    float _allHealth = 0;
    /// He is turning toward the player because of a noise.
    bool isForwardToPlayer = false;
    RoutineHandle corIdle;
    RoutineHandle corAtk;
    RoutineHandle corAimRealtime;
    Tween seqRotation;
};

}  // namespace game
