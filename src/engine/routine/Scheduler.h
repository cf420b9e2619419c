#pragma once

#include <vector>

#include "engine/base/Service.h"
#include "engine/routine/Routine.h"

namespace engine {

/// Owns the running routines, and resumes them in the order in which they were started.
class Scheduler : public Service<Scheduler> {
public:
    /// Runs the routine up to its first wait. With a `host` it ends when that stops its routines.
    RoutineHandle Start(Routine routine, const Component* host);

    void ResumeDue();
    void ResumeEndOfFrame();

private:
    static bool IsDue(RoutineState& state);
    static void Resume(Routine::Frame frame);

    std::vector<Routine> routines;
};

}  // namespace engine
