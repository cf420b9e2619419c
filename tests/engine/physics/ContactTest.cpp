/*
 * Runs frames and checks who is told of a contact, in which frame and in what order. A Toucher
 * moves its object and writes a line into Probe::journal for every contact callback it gets; After
 * runs frames and takes those lines out, so the next check sees only new ones. A move made in
 * OnFrame is reported in the following frame, so a test that relies on `step` needs at least two
 * frames.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/Probe.h"
#include "engine/physics/Physics.h"
#include "support/TestEngine.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Flies by `step` in every frame, and writes its contacts into the journal.
struct Toucher : Component {
    void OnFrame() override {
        GetObject().SetPosition(GetObject().Position() + step);
        // The member is emptied before the call, so the function runs once and may itself set a
        // new one.
        if (onFrame) std::exchange(onFrame, {})();
    }
    void OnContactEnter(Object& other) override {
        Note("enters", other);
        // Called after the line is written, so the contact is in the journal even if the callback
        // disables or removes something.
        if (onEnter) onEnter(other);
    }
    void OnContactStay(Object& other) override { Note("stays on", other); }
    void OnContactExit(Object& other) override { Note("leaves", other); }

    void Note(const char* verb, const Object& other) {
        Probe::journal->push_back(fmt::format("{} {} {}", GetObject().name, verb, other.name));
    }

    Vec2 step;
    /// Runs once.
    std::function<void()> onFrame;
    std::function<void(Object&)> onEnter;
};

struct Contacts : testing::Test {
    // `more` is pasted into the tag as further attributes. Without isTrigger among them the ball
    // is solid, and without a Toucher it writes nothing, though others may still name it.
    Object& Ball(const std::string& name, Vec2 at, const std::string& more = "") {
        return app.Create(
            fmt::format(R"(<circleCollider name="{}" pos="{} {}" radius="0.2" {}/>)", name, at.x, at.y, more));
    }

    Toucher& Trigger(const std::string& name, Vec2 at, const std::string& more = "") {
        return Ball(name, at, R"(isTrigger="true" )" + more).Add<Toucher>();
    }

    std::vector<std::string> After(int frames) {
        app.Frames(frames);
        return Probe::Take();
    }

    TestEngine app;
};

TEST_F(Contacts, EnterStayAndExitReachBothSidesOnceAndWaitAtTimeScaleZero) {
    Toucher& a = Trigger("a", {0, 0});
    // The radii add up to 0.4, so at a distance of 0.39 the two overlap by 0.01. Moving a to -0.02
    // below makes the distance 0.41 and parts them.
    Trigger("b", {0.39f, 0});
    // A second, disabled Toucher on a: if it were called too, each line of a would appear twice.
    a.GetObject().Add<Toucher>().SetEnabled(false);

    EXPECT_THAT(After(1), ElementsAre("a enters b", "b enters a"));
    EXPECT_THAT(After(1), ElementsAre("a stays on b", "b stays on a"));
    a.GetObject().SetPosition({-0.02f, 0});
    Time::SetScale(0);
    // The objects are already apart, but no exit is reported while time stands still. It comes
    // once the scale is back, and only once in three frames.
    EXPECT_THAT(After(2), IsEmpty());
    Time::SetScale(1);
    EXPECT_THAT(After(3), ElementsAre("a leaves b", "b leaves a"));
}

TEST_F(Contacts, NeedATriggerAndTheConsentOfBothMasks) {
    // The coin accepts layer 9 alone, which rules out the wall on 8. The aloof ball is on 9 but
    // accepts only 8, not the coin's 3, so its own mask refuses. Only the player suits both sides.
    Object& coin = Ball("coin", {0, 0}, R"(layer="3" touches="9")");
    coin.Add<Toucher>();
    Ball("wall", {0, 0}, R"(layer="8")");
    Ball("aloof", {0, 0}, R"(layer="9" touches="8")");
    Object& player = Ball("player", {0, 0}, R"(layer="9")");
    EXPECT_THAT(After(1), IsEmpty());

    coin.Get<Collider>()->isTrigger = true;
    // One line, not two, as the coin is the only one with a Toucher.
    EXPECT_THAT(After(1), ElementsAre("coin enters player"));
    // A layer changed during an overlap ends the contact with an exit, though nothing has moved.
    player.layer = 0;
    EXPECT_THAT(After(1), ElementsAre("coin leaves player"));
}

TEST_F(Contacts, AFastBulletMeetsThingsInOrderAndNothingAfterItIsSpent) {
    Ball("player", {3.3f, 0});
    app.Create(R"(<boxCollider name="wall" pos="3 0" size="0.05 2" rot="10"/>)");
    Toucher& bullet = Trigger("bullet", {});
    bullet.step = {1.5f, 0};

    // The start shifts by 0.03 across one whole step of 1.5, so the thin wall and the player fall
    // at many different places within a step, often both within the same one.
    for (float start = 0; start < 1.5f; start += 0.03f) {
        const auto fire = [&] {
            // Switching off and on makes the bullet start afresh, so that its return to the start
            // is not swept as a flight back through the wall.
            bullet.SetActive(false);
            bullet.SetActive(true);
            bullet.GetObject().SetPosition({start, 0});
            std::vector<std::string> met = After(5);
            // Whether a stay is seen between enter and exit depends on the start, so only the
            // enters are compared.
            std::erase_if(met, [](const std::string& line) { return line.find("enters") == std::string::npos; });
            return met;
        };
        bullet.onEnter = {};
        EXPECT_THAT(fire(), ElementsAre("bullet enters wall", "bullet enters player")) << start;
        // The bullet is spent at the wall. The player may lie on the same sweep, and must still
        // not be reported.
        bullet.onEnter = [&](Object&) { bullet.SetActive(false); };
        EXPECT_THAT(fire(), ElementsAre("bullet enters wall")) << start;
    }
}

TEST_F(Contacts, RelativeMotionCounts) {
    struct Case {
        Vec2 from;
        Vec2 step;
        bool meets;
    };
    // Head on, across at the same moment, across the same spot too late, and running ahead.
    for (const auto& [from, step, meets] :
         {Case{{2, 0}, {-2, 0}, true}, {{1, -1}, {0, 2}, true}, {{0.2f, -2}, {0, 2}, false}, {{1, 0}, {2, 0}, false}}) {
        Toucher& bullet = Trigger("bullet", {0, 0});
        Toucher& runner = Ball("runner", from).Add<Toucher>();
        bullet.step = {2, 0};
        runner.step = step;
        // Two lines are one enter from each side. An exit would only come in a later frame.
        EXPECT_EQ(After(2).size(), meets ? 2 : 0) << from.x << ", " << from.y;
        bullet.GetObject().Remove();
        runner.SetActive(false);
    }
}

TEST_F(Contacts, PlacingIsNotTravelling) {
    Ball("between", {0, 0});
    Toucher& ghost = Trigger("ghost", {-3, 0});
    Object& object = ghost.GetObject();
    const Ref<Collider> collider = object.Get<Collider>();
    const auto cross = [&] { object.SetPosition(-object.Position()); };
    app.Frames(1);

    Physics::Teleport(object, {3, 0});
    EXPECT_THAT(After(2), IsEmpty());

    ghost.onFrame = [&] {
        // Enabling the collider anew forgets where it was, so the jump from 3 to -3 that follows
        // is not swept. The same jump without this, below, enters and leaves the ball in between.
        collider->SetEnabled(false);
        collider->SetEnabled(true);
        cross();
    };
    EXPECT_THAT(After(3), IsEmpty());

    cross();
    EXPECT_THAT(After(3), ElementsAre("ghost enters between", "ghost leaves between"));
}

TEST_F(Contacts, ABulletThatFliesBeforeItsFirstStepIsSweptFromTheMuzzle) {
    Toucher& gun = app.Create<Toucher>();
    Ball("near", {0.7f, 0});
    Ball("behind", {-2, 0});
    Toucher& bullet = Trigger("bullet", {-9, 0});
    bullet.step = {1.5f, 0};
    app.Frames(1);

    // Taken from the pool in the frame in which it went back, it still has its turn in that frame.
    gun.onFrame = [&] {
        // The bullet was at -7.5, so a sweep from there would meet "behind". From 0 to 1.5 it
        // passes "near" at 0.7 and overlaps it at neither end, so only a sweep from the muzzle
        // finds it.
        bullet.SetActive(false);
        bullet.SetActive(true);
        bullet.GetObject().SetPosition({0, 0});
    };
    app.Frames(1);
    // Shows that the gun placed the bullet before the bullet's own OnFrame ran; the other way
    // round x would be 0.
    ASSERT_EQ(bullet.GetObject().Position().x, 1.5f);
    EXPECT_THAT(After(1), ElementsAre("bullet enters near"));
}

TEST_F(Contacts, CallbacksMayCreateDisableReuseAndRemoveColliders) {
    Toucher& player = Trigger("player", {0, 0});
    Ball("first", {0, 0}).Add<Toucher>();
    Object& disabled = Ball("disabled", {0, 0});
    Object& reused = Ball("reused", {0, 0});
    player.onEnter = [&](Object& other) {
        // The later enters call this too, and without the check each of them would create another
        // ball.
        if (other.name != "first") return;
        other.SetActive(false);
        other.Remove();
        disabled.Get<Collider>()->SetEnabled(false);
        reused.SetActive(false);
        reused.SetActive(true);
        Ball("new", {0, 0});
    };

    // All the balls overlap the player, yet one line is written: "first" is switched off before
    // its own side is told, and those disabled, reused or created here are not met in this frame.
    EXPECT_THAT(After(1), ElementsAre("player enters first"));
    EXPECT_THAT(After(1), ElementsAre("player enters reused", "player enters new"));
    reused.SetActive(false);
    // A collider that is switched off drops out without an exit.
    EXPECT_THAT(After(1), ElementsAre("player stays on new"));
}

}  // namespace
}  // namespace engine
