#pragma once

#include <memory>
#include <optional>

#include "core/Prelude.h"
#include "engine/animation/Skeleton.h"
#include "engine/effects/Trail.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Body.h"
#include "engine/physics/CircleCollider.h"
#include "gameplay/player/PlayerFigure.h"

namespace game {

class BoostsBox;
class DropItem;
class EnemyController;
class GamePlayController;
struct BoostsItem;
struct DataPlayerModle;

enum class PlayerState { idle, run, atk, die };

/// The character that the player steers through a level. It follows the finger, and kills what it runs into.
class PlayerController : public Component {
public:
    static constexpr int kLayer = 9;

    /// The character of the next level.
    static inline Static<int> PlayerId_InGame;

    void Bind(Fields& fields) override;

    void Init();
    /// Walks in from below the level's start.
    void AppearPlayer(bool isReAppear);
    /// Stands up again, with full health and a short shield.
    void RePlay();
    void StopMove();
    /// Also stops the player's other routines.
    void StopDieSequence();
    void StopTimeStartRePlaySequence();
    /// Ends every boost.
    void StopAllItem();

    /// `dam` is taken as it is, so it must already hold the level's difficulty.
    void HitDam(float dam);

    Vec2 Position() const { return GetObject().Position(); }
    float Hp() const;

    Ref<NavAgent> agent;
    /// Marks the end of the path line.
    Ref<Object> arrow;
    float maxHp = 0;
    bool isDie = false;
    bool isDiscovered = false;
    bool isStealthy = false;

protected:
    void OnFrame() override;
    void OnContactEnter(Object& other) override;
    void OnContactStay(Object& other) override;
    void OnDeactivate() override;

private:
    // PlayerController.cpp: its life and its looks.
    void SetNewState();
    Routine Appear(bool isReAppear);
    void OnAppeared(bool isReAppear);
    Routine TimeStartRePlay(float timeShowShield);
    Routine Die();
    void CreateItemPlayerEat() const;
    void ShowAppearEffect();
    void ChangeState(PlayerState state);
    void ChangeAnim(PlayerState state);
    void SetColor(float curHp, bool isInvisible);

    // PlayerSteering.cpp
    void PickEnemy(Vec2 posTouch);
    void FollowPointer(Vec2 pointer);
    void WalkTo(Vec2 point);
    Ref<EnemyController> getEnemyTarget(Vec2 posTouch, float radiusTouch) const;
    std::optional<Vec2> FindTargetPoint(Vec2 pointIntent) const;
    void CheckRotateWall();

    // PlayerContacts.cpp
    bool IsCharging() const { return curState != PlayerState::idle && curState != PlayerState::die; }
    void Attack(Object& opponent);
    bool TryKill(EnemyController& guard);
    void Collect(DropItem& item);
    void BounceOffShield(Vec2 dir);
    void AddForce(Vec2 dir, float forceAmount);
    Routine FakeAddForceMotion(Vec2 dir, float forceAmount);
    void StopPush();

    // gameplay/boosts/PlayerBoosts.cpp
    void BuyItemPlayer();
    void OfferBoosts(BoostsBox& box);
    void ResumePlay(const BoostsBox& box);
    void StartItem();
    void StartBoost(const BoostsItem& boost);
    /// Leaves the boosts on.
    void StopBoostTimers() const;
    void EndCrazy();
    void EndStealthy() { SetStealthy(false); }
    void EndDrone();
    void SetStealthy(bool value);
    void ShowSpeed(bool isShown) const;

    Ref<PlayerFigure> animPlayer;
    Ref<Skeleton> animDie;
    Ref<Skeleton> animAppear;
    Ref<Object> shield;
    Ref<CircleCollider> collider;
    Ref<Body> body;
    LayerMask boxMask;
    /// How far from a touch a walkable point is looked for.
    float rangeMove = 0.4f;

    Ref<GamePlayController> controller;
    /// Its own copy of the character's record, whose `Hp` is what is left.
    std::shared_ptr<DataPlayerModle> infoPlayer;
    PlayerState curState = PlayerState::idle;
    bool isCanMove = false;
    bool isLockMovePlayer = false;
    bool isShield = false;
    bool isFollowEnemy = false;
    Ref<EnemyController> enemyFollow;
    RoutineHandle DieSequence;
    RoutineHandle TimeStartRePlaySequence;
    RoutineHandle push;
    Tween wallTurn;

    // What the boosts work with.
    float speedBase = 0;
    RoutineHandle disposableCrazy;
    RoutineHandle disposableStealthy;
    RoutineHandle disposableDrone;
    Ref<Trail> trailSpeed;
    Ref<Object> effectSpeed;
};

}  // namespace game
