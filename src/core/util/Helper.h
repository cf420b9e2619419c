#pragma once

#include <vector>

#include "core/Prelude.h"

namespace game::Helper {

/// A routine for the caller to start: waits `time` scaled seconds, then acts.
Routine StartAction(Action action, float time);

/// The same as a timer, which goes on while the action's owner is inactive.
void StartActionOnTimer(const Action& action, float time);

/// For a unit `direction`, the point that far along it.
Vec2 GetPointDistanceFromObject(float distance, Vec2 direction, Vec2 fromPoint);

/// One frame's worth of turning the object's *down* axis toward `direction`.
void LookAtToDirection(Vec2 direction, Object& objLookAt, float speedLockAt);

/// Makes as many random swaps as there are items. Some orders come up more often than others.
template <class T>
std::vector<T>& DisruptiveListObject(std::vector<T>& list) {
    const int count = static_cast<int>(list.size());
    for (int round = 0; round < count; ++round) {
        const int a = Random::Range(0, count);
        const int b = Random::Range(0, count);
        std::swap(list[a], list[b]);
    }
    return list;
}

/// A random one of `diff` that is not in `oldValues`, or 0 when there is none.
int RandomUnduplicated(std::vector<int> diff, const std::vector<int>& oldValues);

}  // namespace game::Helper
