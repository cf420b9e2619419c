#pragma once

#include <coroutine>
#include <exception>
#include <type_traits>
#include <utility>

#include "engine/base/Ref.h"
#include "engine/base/Time.h"

namespace engine {

class Component;
class Routine;

/// What the scheduler knows of a routine: who it depends on, and what it waits for.
class RoutineState : public Referable {
public:
    struct Wait {
        Clock clock = Clock::Unscaled;
        double seconds = 0;
        bool atEndOfFrame = false;
        bool (*holds)(const void*) = nullptr;
        const void* condition = nullptr;
    };

    RoutineState() = default;

    /// A member function's routine also ends with the object that it is a member of, whoever runs it.
    template <class Self, class... Rest>
        requires std::is_base_of_v<Referable, std::remove_cvref_t<Self>>
    explicit RoutineState(Self& self, Rest&...) : subject(self.Life()), hasSubject(true) {}

    bool IsOver() const;
    void Stop() { stopped = true; }
    void Suspend(const Wait& next);

    Routine get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() { stopped = true; }
    void unhandled_exception();

private:
    friend class Scheduler;

    Lifetime subject;
    bool hasSubject = false;
    Ref<const Component> host;
    bool hasHost = false;
    int hostEpoch = 0;
    bool stopped = false;
    Wait wait;
    int suspendedInFrame = 0;
    std::exception_ptr failure;
};

/// A timed step sequence, written as a coroutine and run with `Component::StartRoutine`.
/// It outlives its caller, so it takes its arguments by value and is never a lambda with captures.
class [[nodiscard]] Routine {
public:
    using promise_type = RoutineState;
    using Frame = std::coroutine_handle<RoutineState>;

    explicit Routine(Frame frame) : frame(frame) {}
    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Routine() {
        if (frame) frame.destroy();
    }

private:
    friend class Scheduler;

    Frame frame;
};

/// A started routine or timer. Dropping the handle does not stop it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(RoutineState* state) : state(state) {}

    bool IsRunning() const { return state && !state->IsOver(); }

    /// A routine that is stopped while it runs carries on to its next wait and ends there.
    void Stop() const {
        if (state) state->Stop();
    }

private:
    Ref<RoutineState> state;
};

class TimedWait : public std::suspend_always {
public:
    explicit TimedWait(const RoutineState::Wait& wait) : wait(wait) {}
    void await_suspend(Routine::Frame frame) const { frame.promise().Suspend(wait); }

private:
    RoutineState::Wait wait;
};

// A timed wait, however short, lasts at least until the next frame.
inline TimedWait Seconds(float seconds) { return TimedWait{{.clock = Clock::Scaled, .seconds = seconds}}; }
inline TimedWait RealSeconds(float seconds) { return TimedWait{{.clock = Clock::Unscaled, .seconds = seconds}}; }
inline TimedWait NextFrame() { return RealSeconds(0); }
inline TimedWait EndOfFrame() { return TimedWait{{.atEndOfFrame = true}}; }

/// Waits for a condition, and not at all when it already holds.
template <class Condition>
class Until : public std::suspend_always {
    static_assert(std::is_trivially_destructible_v<Condition>,
                  "g++ 12 destroys a temporary lambda's captures twice inside co_await: capture by reference");

public:
    explicit Until(Condition condition) : condition(condition) {}

    bool await_suspend(Routine::Frame frame) const {
        if (!frame.promise().IsOver() && condition()) return false;
        const auto holds = [](const void* held) -> bool { return (*static_cast<const Condition*>(held))(); };
        frame.promise().Suspend({.holds = holds, .condition = &condition});
        return true;
    }

private:
    Condition condition;
};

}  // namespace engine
