/*
 * Turns touches into destinations for the agent. Nothing happens in a frame unless the player may
 * move, is alive and the level is Playing. A press picks a guard to follow, and a held finger
 * steers to a walkable point at or near it.
 */
#include "core/app/Constants.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavMap.h"
#include "engine/physics/Physics.h"
#include "gameplay/enemies/EnemyController.h"
#include "gameplay/levels/Level.h"
#include "gameplay/pickups/GamePool.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/scene/GamePlayController.h"

namespace game {
namespace {

/// The finger and the guard that is followed take turns to set the destination, one frame each.
constexpr int interval = 2;
constexpr float kTouchRadius = 0.8f;
/// A walk shorter than this is a sidestep, which kills nobody.
constexpr float kRunDistance = 0.5f;
constexpr int kTargetTries = 60;
constexpr float kWallDistance = 0.5f;

}  // namespace

void PlayerController::OnFrame() {
    if (!isCanMove || isDie || controller->stateLevel != StateLevel::Playing) return;

    // On odd frames the followed guard sets the destination, on even ones the held finger: frame 7
    // gives 7 % 2 = 1, frame 8 gives 0. The chase comes before the lock check, so it goes on while
    // isLockMovePlayer holds back the finger.
    const int turn = Time::FrameCount() % interval;
    if (turn == 1 && isFollowEnemy && enemyFollow && enemyFollow->GetObject().tag != Constants::BossTag) {
        WalkTo(enemyFollow->Position());
    }
    if (isLockMovePlayer) return;

    const Input& input = Input::Instance();
    if (input.PointerDown()) PickEnemy(input.PointerInWorld());
    if (input.PointerHeld() && turn == 0) FollowPointer(input.PointerInWorld());
}

// A press that hits no guard empties enemyFollow but leaves isFollowEnemy set; FollowPointer
// clears it once it finds a point.
void PlayerController::PickEnemy(Vec2 posTouch) {
    enemyFollow = getEnemyTarget(posTouch, kTouchRadius);
    if (!enemyFollow) return;

    isFollowEnemy = true;
    ChangeState(PlayerState::run);
    GamePool& pool = *GamePool::Instance();
    pool.GetPooledObject(pool.effectDie, enemyFollow->Position(), GetObject().Rotation());
}

void PlayerController::FollowPointer(Vec2 pointer) {
    const std::optional<Vec2> target = FindTargetPoint(pointer);
    if (!target) return;

    // Following lasts only while some guard is within 0.8 of the finger, not necessarily the one
    // picked.
    isFollowEnemy = isFollowEnemy && enemyFollow && getEnemyTarget(pointer, kTouchRadius);
    if (Distance(pointer, Position()) > kRunDistance) ChangeState(PlayerState::run);
    WalkTo(*target);
}

void PlayerController::WalkTo(Vec2 point) {
    agent->SetDestination(point, {this, [this] { ChangeState(PlayerState::idle); }});
    if (curState == PlayerState::run) wallTurn.Kill();
}

// Returns the first match in list order, which need not be the nearest guard.
Ref<EnemyController> PlayerController::getEnemyTarget(Vec2 posTouch, float radiusTouch) const {
    for (const Ref<EnemyController>& guard : controller->listEnemies) {
        if (guard && Distance(guard->Position(), posTouch) < radiusTouch) return guard;
    }
    return {};
}

// Tries the touch itself, then up to 60 random points around it. If none is valid, FollowPointer
// returns early and the old destination stands.
std::optional<Vec2> PlayerController::FindTargetPoint(Vec2 pointIntent) const {
    const NavMap& map = controller->currentLevel->NavMap();
    if (map.PointIsValid(pointIntent)) return pointIntent;

    for (int i = 0; i < kTargetTries; ++i) {
        Vec2 candidate = pointIntent + Random::InsideUnitSphere() * rangeMove;
        if (map.PointIsValid(candidate)) return candidate;
    }
    return std::nullopt;
}

/// A player who comes to rest facing a wall turns its back to it.
void PlayerController::CheckRotateWall() {
    if (!Input::Instance().Touches().empty()) return;
    if (!Physics::Raycast(Position(), GetObject().Up(), kWallDistance, boxMask)) return;

    wallTurn.Kill();
    wallTurn = Tween::RotateBy(GetObject(), 180, 0.2f);
}

}  // namespace game
