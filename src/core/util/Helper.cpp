/*
 * Small helpers for delayed actions, aiming, and picking at random without repeats.
 */
#include "core/util/Helper.h"

#include "engine/routine/Timer.h"

namespace game::Helper {

Routine StartAction(Action action, float time) {
    co_await Seconds(time);
    action();
}

void StartActionOnTimer(const Action& action, float time) { Timer::Once(time, action); }

Vec2 GetPointDistanceFromObject(float distance, Vec2 direction, Vec2 fromPoint) {
    // With a unit direction and a distance of 3 this adds 1 and then 2. A longer direction adds
    // its excess length on top.
    return fromPoint + direction + Normalized(direction) * (distance - 1);
}

void LookAtToDirection(Vec2 direction, Object& objLookAt, float speedLockAt) {
    objLookAt.SetRotation(LerpAngle(objLookAt.Rotation(), Heading(-direction), Time::Delta() * speedLockAt));
}

int RandomUnduplicated(std::vector<int> diff, const std::vector<int>& oldValues) {
    // The shuffle works on the by-value copy, so the caller's list keeps its order.
    for (const int value : DisruptiveListObject(diff)) {
        if (std::ranges::count(oldValues, value) == 0) return value;
    }
    return 0;
}

}  // namespace game::Helper
