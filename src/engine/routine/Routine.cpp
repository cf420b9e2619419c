/*
 * Keeps the state by which the scheduler tells whether a routine has ended or must wait.
 */
#include "engine/routine/Routine.h"

#include "engine/scene/Component.h"

namespace engine {

bool RoutineState::IsOver() const {
    // The flags tell a routine that never had a subject or host from one that has lost it.
    return stopped || (hasSubject && !subject.IsAlive()) || (hasHost && (!host || host->routineEpoch != hostEpoch));
}

void RoutineState::Suspend(const Wait& next) {
    wait = next;
    suspendedInFrame = Time::FrameCount();
}

Routine RoutineState::get_return_object() { return Routine{Routine::Frame::from_promise(*this)}; }

void RoutineState::unhandled_exception() {
    stopped = true;
    failure = std::current_exception();
}

}  // namespace engine
