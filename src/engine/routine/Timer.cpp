#include "engine/routine/Timer.h"

#include "engine/routine/Scheduler.h"

namespace engine::Timer {
namespace {

Routine RunOnceAfter(float seconds, Action action) {
    co_await Seconds(seconds);
    action();
}

Routine RunEvery(float seconds, Callback<int> tick) {
    for (int index = 0; tick; ++index) {
        co_await Seconds(seconds);
        tick(index);
    }
}

}  // namespace

RoutineHandle Once(float seconds, const Action& action) {
    return Scheduler::Instance().Start(RunOnceAfter(seconds, action), nullptr);
}

RoutineHandle Every(float seconds, const Callback<int>& tick) {
    return Scheduler::Instance().Start(RunEvery(seconds, tick), nullptr);
}

}  // namespace engine::Timer
