/*
 * Turns the scene into what the planner can search: hazards to keep out of and quarries to reach,
 * each with a course foreseen for 2.5 seconds. `OfLevel` gathers them from the active enemies, the
 * pool's bombs and bullets, the cameras and the hostages. After that the planner asks about a
 * point and a time counted from the moment of the forecast. The answers come from the stored
 * courses, except that cones of sight are still tested against the walls by raycast.
 */
#include "drive/bot/Forecast.h"

#include "core/app/Constants.h"
#include "engine/light/LightCone.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Physics.h"
#include "gameplay/bosses/Boom.h"
#include "gameplay/bosses/Boss.h"
#include "gameplay/bosses/BossGun.h"
#include "gameplay/enemies/Bullet.h"
#include "gameplay/enemies/CameraObject.h"
#include "gameplay/enemies/EnemyBoom.h"
#include "gameplay/hostages/HostageController.h"
#include "gameplay/levels/Level.h"
#include "gameplay/pickups/GamePool.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/scene/GamePlayController.h"

namespace drive {

using namespace game;

namespace {

constexpr LayerMask kWalls{8};
constexpr float kTouching = 0.42f;
constexpr float kGunRange = 6;

// Without an agent, or with an empty path, the course stands still and only its doubt grows.
Course CourseOf(const Object& object) {
    const Ref<NavAgent> agent = object.Get<NavAgent>();
    if (!agent) return {object.Position(), object.Rotation()};
    return {object.Position(), object.Rotation(), agent->Path(), agent->maxSpeed};
}

/// A little more than the light shows, because what is foreseen is never exact.
Hazard HazardOf(const LightCone& light, const Course& course) {
    // A light with an angle of 60 degrees is taken to reach 40 to either side of its middle. Its
    // circle stays 0 unless the caller sets one.
    return {.course = course, .reach = light.LightRadius + 0.25f, .halfAngle = light.RangeAngle / 2 + 10};
}

/// Only a fresh touch hurts a boss, so a player who stands in him must first step out.
Quarry QuarryOf(const Boss& boss, const Course& course) {
    const Object& player = GamePlayController::Instance()->playerController->GetObject();
    const float contact = boss.GetObject().Get<CircleCollider>()->radius + player.Get<CircleCollider>()->radius;
    const bool isInside = Distance(boss.Position(), player.Position()) < contact;
    // The goal becomes a ring from 1 to 1.5 units round the boss. The stay, being above 0, also
    // makes the bot walk to the end of its path instead of steering at the boss.
    if (isInside) return {.course = course, .reach = 1.5f, .clearance = 1, .stay = 0.1f};
    return {.course = course, .reach = kTouching};
}

void AddBoss(Forecast& forecast, const Boss& boss) {
    const Course course = CourseOf(boss.GetObject());
    if (boss.CanBeHurt()) forecast.quarries.push_back(QuarryOf(boss, course));
    // Without a gun his light is harmless. With one it marks where his fans are thickest.
    if (boss.dynamicLight->IsLive() && boss.GetObject().GetInChildren<BossGun>()) {
        Hazard volleys = HazardOf(*boss.dynamicLight, course);
        volleys.weight = 0.5f;
        forecast.hazards.push_back(volleys);
    }
}

void AddBombsAndBullets(Forecast& forecast, const Object& pool) {
    for (const Ref<Boom>& bomb : pool.GetAllInChildren<Boom>()) {
        if (!bomb->IsFalling()) continue;
        // With a reach of 0 there is no cone, so only the circle counts, and walls give no cover
        // from it.
        forecast.hazards.push_back({.course = CourseOf(bomb->GetObject()), .circle = Boom::range + 0.3f, .weight = 3});
    }
    for (const Ref<Bullet>& bullet : pool.GetAllInChildren<Bullet>()) {
        if (!bullet->IsActive()) continue;
        const Vec2 from = bullet->GetObject().Position();
        const Vec2 flight = bullet->Velocity() * Course::kHorizon;
        // The flight ends at the first wall. A bullet with a speed of 4 would otherwise be
        // followed for 10 units; once at its end point, the course rests there.
        const std::optional<Hit> wall = Physics::Raycast(from, flight, Length(flight), kWalls);
        const Course course{from, 0, {wall ? wall->point : from + flight}, Length(bullet->Velocity())};
        forecast.hazards.push_back({.course = course, .circle = 0.55f, .weight = 2});
    }
}

void AddOpponent(Forecast& forecast, const EnemyController& enemy) {
    const Object& object = enemy.GetObject();
    if (enemy.isBoss) return AddBoss(forecast, *object.Get<Boss>());
    const Course course = CourseOf(object);
    if (const auto bomber = object.Get<EnemyBoom>(); bomber && bomber->isBoomActived) {
        // A bomber whose bomb is active is only a hazard, so no attack is planned on him while
        // `TargetsLeft` may still count him.
        forecast.hazards.push_back({.course = course, .circle = bomber->radiusExplosive + 0.5f, .weight = 3});
        return;
    }

    const auto isShield = [](const Ref<Collider>& part) { return part->GetObject().tag == Constants::ShieldTag; };
    const bool hasShield = std::ranges::any_of(object.GetAllInChildren<Collider>(), isShield);
    // One who is attacking turns with the player, and so has no back.
    const float shield = !hasShield ? 0 : enemy.curState == EnemyState::Attack ? 180 : 110;
    forecast.quarries.push_back({.course = course, .reach = kTouching, .shield = shield});

    const Ref<LightCone> light = object.GetInChildren<LightCone>();
    // A guard without a live light remains a quarry but is no hazard.
    if (!light || !light->IsLive()) return;
    Hazard sight = HazardOf(*light, course);
    // Close to a guard even his back is dangerous: a light radius of 3 gives a circle of 1.1,
    // whichever way he faces.
    sight.circle = light->LightRadius / 3 + 0.1f;
    // One who attacks without walking is taken to shoot all round, as far as the gun carries.
    // Walls still give cover from this.
    if (enemy.curState == EnemyState::Attack && !object.Get<NavAgent>()->HasPath()) {
        sight.reach = kGunRange;
        sight.halfAngle = 180;
        sight.weight = 1.5f;
    }
    forecast.hazards.push_back(sight);
}

}  // namespace

// Fills 21 poses, 0.125 seconds apart, each stored before the step is taken, so that the first is
// the present. Whoever has a path left walks along it and turns by at most 27.5 degrees a step.
Course::Course(Vec2 position, float rotation, const std::vector<Vec2>& path, float speed) {
    constexpr float kTurnSpeed = 220;
    constexpr float kDoubtPerSecond = 55;

    auto next = path.begin();
    float doubt = 0;
    for (Pose& pose : poses) {
        pose = {position, Facing(rotation), doubt};
        if (next == path.end()) {
            // At the end of the path the facing is a guess, and the doubt grows by 6.875 degrees a
            // step: 55 after one second, 137.5 at the horizon.
            doubt += kDoubtPerSecond * kStep;
            continue;
        }
        rotation +=
            std::clamp(DeltaAngle(rotation, Heading(*next - position)), -kTurnSpeed * kStep, kTurnSpeed * kStep);
        // What is left of a step after a corner goes into the next leg. At a speed of 4 a step is
        // 0.5 units; with the corner 0.2 away, 0.3 remain. If the corner is out of reach, `left`
        // drops below 0 and the loop ends.
        for (float left = speed * kStep; left > 0 && next != path.end();) {
            const float distance = Distance(position, *next);
            position = MoveTowards(position, *next, left);
            if (distance <= left) ++next;
            left -= distance;
        }
    }
}

// Takes the nearest pose without blending: 0.3 seconds gives the one at 0.25. The time must not be
// negative.
const Course::Pose& Course::At(float time) const { return poses[std::min<long>(std::lround(time / kStep), kSteps)]; }

bool Hazard::Covers(Vec2 point, float time) const {
    const Course::Pose& pose = course.At(time);
    const Vec2 toPoint = point - pose.position;
    const float distance = Length(toPoint);
    if (distance < circle) return true;
    // The doubt widens the cone. A half angle of 40 becomes 95 for a guard who has stood for one
    // second.
    return distance < reach && AngleBetween(pose.facing, toPoint) <= halfAngle + pose.doubt &&
           !Physics::Raycast(pose.position, toPoint, distance, kWalls);
}

bool Quarry::IsReachedFrom(Vec2 point, float time) const {
    const Course::Pose& pose = course.At(time);
    const Vec2 toPoint = point - pose.position;
    const float distance = Length(toPoint);
    // With a shield of 110, a point straight to his side, at 90 degrees, does not count, while one
    // at 150 does.
    return distance >= clearance && distance < reach && AngleBetween(pose.facing, toPoint) >= shield;
}

Forecast Forecast::OfLevel() {
    const GamePlayController& controller = *GamePlayController::Instance();
    Forecast forecast;
    for (const Ref<EnemyController>& enemy : controller.listEnemies) {
        if (enemy->IsActive()) AddOpponent(forecast, *enemy);
    }
    AddBombsAndBullets(forecast, GamePool::Instance()->GetObject());
    for (const Ref<CameraObject>& camera : controller.currentLevel->GetObject().GetAllInChildren<CameraObject>()) {
        const LightCone& light = *camera->GetObject().GetInChildren<LightCone>();
        // A light without an agent of its own is foreseen as holding still, and the growing doubt
        // stands in for its sweep.
        forecast.hazards.push_back(HazardOf(light, CourseOf(light.GetObject())));
    }
    for (const Ref<HostageController>& hostage : controller.listHostages) {
        forecast.quarries.push_back({.course = CourseOf(hostage->GetObject()),
                                     .reach = hostage->radiusRescue - 0.25f,
                                     .stay = hostage->timeRescue});
    }
    return forecast;
}

float Forecast::DangerAt(Vec2 point, float time) const {
    float danger = 0;
    for (const Hazard& hazard : hazards) {
        // Overlapping hazards add up: a calm guard's light and a bullet make 3.
        if (hazard.Covers(point, time)) danger += hazard.weight;
    }
    return danger;
}

float Forecast::DangerOfStaying(Vec2 point, float time, float seconds) const {
    constexpr int kSamples = 4;
    float sum = 0;
    // The samples include both ends: for 1.5 seconds they fall at 0, 0.5, 1 and 1.5. If two of
    // them lie in a light of weight 1, the result is 0.75.
    for (int i = 0; i < kSamples; ++i) sum += DangerAt(point, time + seconds * static_cast<float>(i) / (kSamples - 1));
    return sum * seconds / kSamples;
}

}  // namespace drive
