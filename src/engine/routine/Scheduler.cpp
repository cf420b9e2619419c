/*
 * Owns the running routines and resumes them in two passes, one for timed and conditional waits
 * and one for the end of the frame. Contain wraps each resumption, and routines that are over are
 * destroyed only after the second pass, so indices stay good during both.
 */
#include "engine/routine/Scheduler.h"

#include "engine/base/Fault.h"
#include "engine/scene/Component.h"

namespace engine {

RoutineHandle Scheduler::Start(Routine routine, const Component* host) {
    const Routine::Frame frame = routine.frame;
    RoutineState& state = frame.promise();
    if (host) {
        state.host = host;
        state.hasHost = true;
        state.hostEpoch = host->routineEpoch;
    }
    // Stored before it first runs, since it may start others; the frame handle stays valid when
    // the vector grows.
    routines.push_back(std::move(routine));
    Contain([&] { Resume(frame); });
    return RoutineHandle{&state};
}

void Scheduler::ResumeDue() {
    // By index, because a routine may start others.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
        const Routine::Frame frame = routines[i].frame;
        Contain([&] {
            if (IsDue(frame.promise())) Resume(frame);
        });
    }
}

void Scheduler::ResumeEndOfFrame() {
    // By index, because a routine may start others.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
        const Routine::Frame frame = routines[i].frame;
        if (frame.promise().wait.atEndOfFrame && !frame.promise().IsOver()) Contain([&] { Resume(frame); });
    }
    std::erase_if(routines, [](const Routine& routine) { return routine.frame.promise().IsOver(); });
}

bool Scheduler::IsDue(RoutineState& state) {
    RoutineState::Wait& wait = state.wait;
    // A routine suspended in this frame is not resumed again by this pass until a later one.
    if (state.IsOver() || wait.atEndOfFrame || state.suspendedInFrame == Time::FrameCount()) return false;
    if (wait.holds) {
        // A condition that throws would do so in every frame; it leaves the routine stopped instead.
        state.stopped = true;
        const bool holds = wait.holds(wait.condition);
        state.stopped = false;
        return holds;
    }
    // Each call uses up a frame's time, so a routine may be asked only once a frame.
    wait.seconds -= FrameTime(wait.clock);
    return wait.seconds < kTimeSlack;
}

void Scheduler::Resume(Routine::Frame frame) {
    frame.resume();
    // The coroutine has stored its exception and marked itself stopped; this passes it on to the
    // caller's Contain.
    if (frame.promise().failure) std::rethrow_exception(frame.promise().failure);
}

}  // namespace engine
