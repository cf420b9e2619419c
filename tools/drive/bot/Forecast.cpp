#include "drive/bot/Forecast.h"

#include "core/app/Constants.h"
#include "engine/light/LightCone.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Physics.h"
#include "gameplay/enemies/CameraObject.h"
#include "gameplay/enemies/EnemyBoom.h"
#include "gameplay/hostages/HostageController.h"
#include "gameplay/levels/Level.h"
#include "gameplay/scene/GamePlayController.h"

namespace drive {

using namespace game;

namespace {

constexpr LayerMask kWalls{8};
constexpr float kTouching = 0.42f;
constexpr float kGunRange = 6;

Course CourseOf(const Object& object) {
    const Ref<NavAgent> agent = object.Get<NavAgent>();
    if (!agent) return {object.Position(), object.Rotation()};
    return {object.Position(), object.Rotation(), agent->Path(), agent->maxSpeed};
}

/// A little more than the light shows, because what is foreseen is never exact.
Hazard HazardOf(const LightCone& light, const Course& course) {
    return {.course = course, .reach = light.LightRadius + 0.25f, .halfAngle = light.RangeAngle / 2 + 10};
}

void AddOpponent(Forecast& forecast, const EnemyController& enemy) {
    const Object& object = enemy.GetObject();
    const Course course = CourseOf(object);
    if (const auto bomber = object.Get<EnemyBoom>(); bomber && bomber->isBoomActived) {
        forecast.hazards.push_back({.course = course, .circle = bomber->radiusExplosive + 0.5f, .weight = 3});
        return;
    }

    const auto isShield = [](const Ref<Collider>& part) { return part->GetObject().tag == Constants::ShieldTag; };
    const bool hasShield = std::ranges::any_of(object.GetAllInChildren<Collider>(), isShield);
    forecast.quarries.push_back({.course = course, .reach = kTouching, .hasShield = hasShield});

    const Ref<LightCone> light = object.GetInChildren<LightCone>();
    if (!light || !light->IsLive()) return;
    Hazard sight = HazardOf(*light, course);
    if (!enemy.isBoss) sight.circle = light->LightRadius / 3 + 0.1f;
    if (enemy.curState == EnemyState::Attack && !object.Get<NavAgent>()->HasPath()) {
        sight.reach = kGunRange;
        sight.halfAngle = 180;
        sight.weight = 1.5f;
    }
    forecast.hazards.push_back(sight);
}

}  // namespace

Course::Course(Vec2 position, float rotation, const std::vector<Vec2>& path, float speed) {
    constexpr float kTurnSpeed = 220;
    constexpr float kDoubtPerSecond = 40;

    auto next = path.begin();
    float doubt = 0;
    for (Pose& pose : poses) {
        pose = {position, Facing(rotation), doubt};
        if (next == path.end()) {
            doubt += kDoubtPerSecond * kStep;
            continue;
        }
        rotation +=
            std::clamp(DeltaAngle(rotation, Heading(*next - position)), -kTurnSpeed * kStep, kTurnSpeed * kStep);
        for (float left = speed * kStep; left > 0 && next != path.end();) {
            const float distance = Distance(position, *next);
            position = MoveTowards(position, *next, left);
            if (distance <= left) ++next;
            left -= distance;
        }
    }
}

const Course::Pose& Course::At(float time) const { return poses[std::min<long>(std::lround(time / kStep), kSteps)]; }

bool Hazard::Covers(Vec2 point, float time) const {
    const Course::Pose& pose = course.At(time);
    const Vec2 toPoint = point - pose.position;
    const float distance = Length(toPoint);
    if (distance < circle) return true;
    return distance < reach && AngleBetween(pose.facing, toPoint) <= halfAngle + pose.doubt &&
           !Physics::Raycast(pose.position, toPoint, distance, kWalls);
}

bool Quarry::IsReachedFrom(Vec2 point, float time) const {
    const Course::Pose& pose = course.At(time);
    const Vec2 toPoint = point - pose.position;
    return Length(toPoint) < reach && (!hasShield || AngleBetween(pose.facing, toPoint) > 110);
}

Forecast Forecast::OfLevel() {
    const GamePlayController& controller = *GamePlayController::Instance();
    Forecast forecast;
    for (const Ref<EnemyController>& enemy : controller.listEnemies) {
        if (enemy->IsActive()) AddOpponent(forecast, *enemy);
    }
    for (const Ref<CameraObject>& camera : controller.currentLevel->GetObject().GetAllInChildren<CameraObject>()) {
        const LightCone& light = *camera->GetObject().GetInChildren<LightCone>();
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
        if (hazard.Covers(point, time)) danger += hazard.weight;
    }
    // What lies beyond the horizon will have changed by the time that one gets there.
    return time <= Course::kHorizon ? danger : danger / 4;
}

float Forecast::DangerOfStaying(Vec2 point, float time, float seconds) const {
    constexpr int kSamples = 4;
    float sum = 0;
    for (int i = 0; i < kSamples; ++i) sum += DangerAt(point, time + seconds * static_cast<float>(i) / (kSamples - 1));
    return sum * seconds / kSamples;
}

}  // namespace drive
