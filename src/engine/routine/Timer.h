#pragma once

#include "engine/base/Callback.h"
#include "engine/routine/Routine.h"

/// Timers on scaled time. Unlike routines they go on while their owner is inactive, and end when it is gone.
namespace engine::Timer {

RoutineHandle Once(float seconds, const Action& action);

/// Ticks are counted from 0.
RoutineHandle Every(float seconds, const Callback<int>& tick);

}  // namespace engine::Timer
