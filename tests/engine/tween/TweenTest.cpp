/*
 * Checks tweens by stepping the engine a known time and reading the target's values. The fixture
 * gives each test one object and an action that counts completions. Together the tests cover
 * easing, scaled and unscaled time, looping sequences, cancelling and integer counting.
 */
#include <climits>

#include <gmock/gmock.h>

#include "engine/tween/Tween.h"
#include "support/TestEngine.h"

namespace engine {
namespace {

struct Tweens : testing::Test {
    TestEngine app;
    Object& object = app.Create("<object/>");
    int completions = 0;
    Action count{&object, [this] { ++completions; }};
};

TEST_F(Tweens, EaseOutOnScaledTimeAndGoOnWhileTheirTargetIsInactive) {
    object.SetActive(false);
    Tween::MoveLocal(object, {4, 0}, 1).OnComplete(count);
    Tween::Scale(object, 3, 1).With(Ease::Linear).Unscaled();
    app.Wait(0.5);
    Time::SetScale(0);
    app.Wait(1);
    // The default ease gives 4 * (1 - 0.5 * 0.5) = 3 at half time. The move stays there through
    // the second at scale 0, while the unscaled tween runs to its end.
    EXPECT_NEAR(object.Position().x, 3, 1e-4);
    EXPECT_EQ(object.Scale(), Vec2(3));

    Time::SetScale(1);
    app.Wait(0.5);
    EXPECT_EQ(object.Position().x, 4);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, ASequenceLoopsFromTheValuesThatEachStepFirstFound) {
    struct Case {
        Loop loop;
        std::vector<float> rotations;
    };
    for (const auto& [loop, expected] :
         {Case{Loop::Restart, {340, 350, 360, 370, 340, 350}}, {Loop::Yoyo, {340, 350, 360, 370, 360, 350}}}) {
        object.SetRotation(330);
        const Tween sweep = Tween::Rotate(object, 350, 1).With(Ease::Linear).Loops(Tween::kForever, loop);
        sweep.Then(Tween::Rotate(object, 10, 1).With(Ease::Linear));
        for (const float rotation : expected) {
            // 30 frames turn it by 10 degrees. Reading one frame early leaves it a third of a
            // degree short, within the 0.4 allowed, and avoids the jump back to 330 at the loop's
            // end.
            app.Frames(29);
            EXPECT_NEAR(DeltaAngle(object.Rotation(), rotation), 0, 0.4f);
            app.Frames(1);
        }
        sweep.Rewind();
        app.Frames(5);
        EXPECT_NEAR(DeltaAngle(object.Rotation(), 330), 0, 1e-3);
        sweep.Kill();
    }
}

TEST_F(Tweens, OneKilledFromItsLastUpdateOrWhoseTargetIsGoneNeverCompletes) {
    // With a duration of 0 the first update is also the last, so the kill comes just before
    // completion would.
    Tween::Scale(object, 2, 0).OnUpdate(&object, [this] { Tween::KillAll(object); }).OnComplete(count);
    Object& doomed = app.Create("<object/>");
    Tween::Scale(doomed, 2, 0.1f).OnComplete(count);
    doomed.Remove();
    app.Wait(1);

    EXPECT_EQ(completions, 0);
}

TEST_F(Tweens, ACountWaitsOutItsDelayAndEndsOnTheExactNumber) {
    int shown = 5;
    Tween::Count(-1, INT_MAX, 0.5f, {&object, [&](int value) { shown = value; }}).Delay(1).With(Ease::OutExpo);
    app.Wait(0.99);
    EXPECT_LT(shown, 100'000);
    app.Wait(0.55);
    EXPECT_EQ(shown, INT_MAX);
}

}  // namespace
}  // namespace engine
