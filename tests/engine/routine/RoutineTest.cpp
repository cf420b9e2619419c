/*
 * Starts coroutines on an Actor, steps the TestEngine and compares what they left in the shared
 * list steps. A routine appends the number of the frame in which it went on, or a marker, so one
 * list shows both whether and when it did. The fixture empties that list before each test.
 */
#include <gmock/gmock.h>

#include "engine/routine/Timer.h"
#include "support/TestEngine.h"

namespace engine {
namespace {

using testing::ElementsAre;

std::vector<int> steps;

struct Actor : Component {
    Routine WaitFor(TimedWait wait) {
        co_await wait;
        steps.push_back(Time::FrameCount());
    }

    // The coroutine keeps a copy of the pointer, not of the flag, so the caller's variable must
    // live until the wait ends.
    Routine WaitUntil(const bool* flag) {
        co_await Until([flag] { return *flag; });
        steps.push_back(Time::FrameCount());
    }

    Routine Die() {
        co_await NextFrame();
        StopAllRoutines();
        SetActive(false);
        GetObject().Remove();
        steps.push_back(1);
        co_await Until([] { return true; });
        steps.push_back(2);
    }
};

struct Routines : testing::Test {
    Routines() { steps.clear(); }

    TestEngine app;
    Actor& actor = app.Create<Actor>();
};

TEST_F(Routines, WaitWholeFramesOnTheirOwnClock) {
    struct Case {
        TimedWait wait;
        float timeScale;
        int frames;
    };
    // Sixty frames make a second: 0.1 s at scale 0.1 lasts one real second, hence 60 frames, while
    // RealSeconds and NextFrame go on even at scale 0.
    for (const auto& [wait, timeScale, frames] : {Case{Seconds(0), 1, 1},
                                                  {Seconds(0.2f), 1, 12},
                                                  {Seconds(4.5f), 1, 270},
                                                  {Seconds(0.1f), 0.1f, 60},
                                                  {RealSeconds(0.5f), 0, 30},
                                                  {NextFrame(), 0, 1}}) {
        Time::SetScale(timeScale);
        const int start = Time::FrameCount();
        actor.StartRoutine(actor.WaitFor(wait));
        app.Wait(5);
        EXPECT_THAT(std::exchange(steps, {}), ElementsAre(start + frames));
    }
}

TEST_F(Routines, AConditionThatHoldsDoesNotSuspend) {
    bool flag = false;
    actor.StartRoutine(actor.WaitUntil(&flag));
    app.Frames(3);
    flag = true;
    actor.StartRoutine(actor.WaitUntil(&flag));
    app.Frames(3);

    // The second routine finds the flag set and records frame 3 at once; the first looks again
    // only in frame 4.
    EXPECT_THAT(steps, ElementsAre(3, 4));
}

TEST_F(Routines, OneThatStopsAndDeactivatesItsOwnerCarriesOnToItsNextWait) {
    const RoutineHandle dying = actor.StartRoutine(actor.Die());
    actor.StartRoutine(actor.WaitFor(NextFrame()));
    app.Frames(3);

    // The actor's other routine would have added a second 1, its frame number. The marker 2 is
    // missing although the last condition holds.
    EXPECT_THAT(steps, ElementsAre(1));
    EXPECT_FALSE(dying.IsRunning());
}

TEST_F(Routines, DeactivationEndsThemForGoodButNotTimers) {
    actor.StartRoutine(actor.WaitFor(Seconds(0.1f)));
    Timer::Every(1, {&actor, [](int tick) { steps.push_back(-tick); }});
    actor.SetActive(false);
    EXPECT_FALSE(actor.StartRoutine(actor.WaitFor(NextFrame())).IsRunning());
    app.Wait(1);
    actor.SetActive(true);
    app.Wait(1);
    actor.GetObject().Remove();
    app.Wait(2);

    // Ticks are negated to tell them from frame numbers: tick 0 comes while the actor is inactive,
    // tick 1 after its return, none after its removal.
    EXPECT_THAT(steps, ElementsAre(0, -1));
}

TEST_F(Routines, OneRunByAnotherOutlastsItsSubjectsStopButNotItsRemoval) {
    auto& guard = app.Create<Actor>();
    actor.StartRoutine(guard.WaitFor(Seconds(0.05f)));
    actor.StartRoutine(guard.WaitFor(Seconds(1)));
    guard.SetActive(false);
    app.Frames(10);
    guard.GetObject().Remove();
    app.Wait(2);

    // 0.05 s is 3 frames; the wait of one second would end after the guard is gone, so it adds
    // nothing.
    EXPECT_THAT(steps, ElementsAre(3));
}

}  // namespace
}  // namespace engine
