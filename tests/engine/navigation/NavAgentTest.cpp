/*
 * Sends an agent round a wall in a test engine and checks where it stands after a number of frames
 * and what it has reported. Handlers and listeners append to one string, so a single comparison
 * covers both which of them were told and in what order. At speed 7 and 60 frames a second,
 * distances follow from the frame count.
 */
#include <gmock/gmock.h>

#include "engine/base/Time.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMap.h"
#include "engine/tween/Tween.h"
#include "support/TestEngine.h"

namespace engine {
namespace {

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "at " << arg.Position().x << " " << arg.Position().y;
    return Distance(arg.Position(), Vec2(x, y)) < 2e-3f;
}

/// The agent stands left of a wall of two boxes, which keeps it out of x from -1 to 1 and y from -2 to 2.
class Agent : public testing::Test {
protected:
    Agent() {
        agent.onDestinationReached.Add(&agent, [this] { told += "Reached "; });
        agent.onDestinationInvalid.Add(&agent, [this] { told += "Invalid "; });
    }

    void Go(Vec2 goal, const std::string& name) {
        agent.SetDestination(goal,
                             {&agent, [this, name](bool isReached) { told += name + (isReached ? "+ " : "- "); }});
    }

    void RunWatchingWalls(int frames) {
        for (int i = 0; i < frames; ++i) {
            // An ASSERT leaves just this helper, not the test that called it. The map is asked for
            // anew in each frame, since a test may replace it.
            app.Frames(1);
            ASSERT_TRUE(NavMap::Current()->PointIsValid(body.Position())) << "frame " << i;
        }
    }

    TestEngine app;
    // Level, body and agent depend on the members above them, so their order matters.
    Object& level = app.Create(R"(<navMap size="20">
        <navObstacle pos="0 0.9" size="1.6 1.8"/><navObstacle pos="0 -0.9" size="1.6 1.8"/></navMap>)");
    Object& body = app.Create(R"(<navAgent pos="-1 1" maxSpeed="7"/>)");
    NavAgent& agent = *body.Get<NavAgent>();
    std::string told;
};

TEST_F(Agent, KeepsItsSpeedRoundCornersAndTellsTheHandlerBeforeTheListeners) {
    Go({5, 5}, "old");
    Go({1, 1}, "new");
    // The way leads over (-1, 2) and (1, 2) to (1, 1), 4 units in all. Thirty frames cover 3.5 of
    // them, which leaves the agent at (1, 1.5).
    EXPECT_EQ(agent.Path().size(), 3u);

    RunWatchingWalls(30);
    EXPECT_THAT(body, IsAt(1, 1.5));
    EXPECT_EQ(agent.Path().size(), 1u);
    EXPECT_EQ(told, "");

    RunWatchingWalls(30);
    EXPECT_THAT(body, IsAt(1, 1));
    EXPECT_EQ(body.Rotation(), 0);
    EXPECT_FALSE(agent.HasPath());
    EXPECT_EQ(told, "new+ Reached ");
}

TEST_F(Agent, TurnsAtItsOwnRateOnScaledTimeAndStopsShortAlongThePath) {
    agent.rotateSpeed = 120;
    agent.stoppingDistance = 1;
    Time::SetScale(0.5f);
    Go({-9, 1}, "a");
    // Sixty frames at half scale are half a second: 3.5 units and 60 degrees. The next sixty would
    // turn it to 120, but it stops at 90, the direction of travel.
    app.Frames(60);
    EXPECT_THAT(body, IsAt(-4.5, 1));
    EXPECT_NEAR(body.Rotation(), 60, 0.01);

    app.Frames(60);
    EXPECT_THAT(body, IsAt(-8, 1));
    EXPECT_NEAR(body.Rotation(), 90, 0.01);
    EXPECT_EQ(told, "a+ Reached ");
}

TEST_F(Agent, AGoalInTheMarginCountsAsItsEdgeAndOneInTheWallFailsOnceAFrame) {
    Go({-0.85f, 0}, "margin");
    app.Frames(20);
    EXPECT_THAT(body, IsAt(-1, 0));
    EXPECT_EQ(std::exchange(told, ""), "margin+ Reached ");

    // This listener asks again from inside the report. The new request is answered in the next
    // frame, which keeps the two from calling each other without end.
    agent.onDestinationInvalid.Add(&agent, [this] { Go({0, 0}, "again"); });
    Go({0, 0}, "wall");
    EXPECT_EQ(told, "");
    app.Frames(2);
    EXPECT_EQ(told, "wall- Invalid again- Invalid ");
}

TEST_F(Agent, ADestinationSetInsideTheHandlerStands) {
    // The agent is already there, so it arrives at once; finishing that arrival must not wipe the
    // goal set by the handler.
    agent.SetDestination(body.Position(), {&agent, [this] { Go({-2, 1}, "next"); }});
    app.Frames(20);

    EXPECT_THAT(body, IsAt(-2, 1));
    EXPECT_EQ(told, "Reached next+ Reached ");
}

TEST_F(Agent, APauseOutlastsANewDestinationAndStoppingTellsNobody) {
    agent.Pause();
    Go({-8, 1}, "a");
    app.Frames(10);
    agent.Resume();
    app.Frames(6);
    EXPECT_THAT(body, IsAt(-1.7, 1));

    agent.Pause();
    // Stop also lifts the pause, for the next goal moves the agent 6 * 7 / 60 = 0.7 units.
    // Deactivating it afterwards drops the goal without a report.
    agent.Stop();
    Go({-8, 1}, "b");
    app.Frames(6);
    body.SetActive(false);
    body.SetActive(true);
    app.Frames(90);
    EXPECT_THAT(body, IsAt(-2.4, 1));
    EXPECT_EQ(told, "");
}

TEST_F(Agent, FindsItsWayAnewAfterATeleport) {
    Go({-3, 0}, "a");
    app.Frames(2);
    body.SetPosition({3, 0});
    app.Frames(1);
    EXPECT_EQ(agent.Path().size(), 3u);

    RunWatchingWalls(80);
    EXPECT_EQ(told, "a+ Reached ");
}

TEST_F(Agent, PushesAndTweensSlideAlongWallsAndOverTheirSeams) {
    agent.MoveBy({5, -2});
    // The wall holds x at -1 while y slides on from 1 to -1, across the seam at y = 0.
    EXPECT_THAT(body, IsAt(-1, -1));
    agent.MoveBy({-1e9f, 0});
    // The map ends at -10, and the agent's margin of 0.2 keeps it at -9.8.
    EXPECT_THAT(body, IsAt(-9.8, -1));

    Tween::Move(body, {0.5f, -1}, 0.5f);
    RunWatchingWalls(40);
    EXPECT_THAT(body, IsAt(-1, -1));
}

TEST_F(Agent, MovesOnToTheNextLevelsMap) {
    Go({-1, -1}, "a");
    level.Remove();
    // The new obstacle lies between the agent and its goal, so the old straight path would fail
    // the check for walls.
    Object& next = app.Create(R"(<navMap size="20"><navObstacle pos="-1 0" size="2 0.2"/></navMap>)");
    EXPECT_EQ(NavMap::Current(), next.Get<NavMap>());

    RunWatchingWalls(60);
    EXPECT_EQ(told, "a+ Reached ");
    next.SetActive(false);
    EXPECT_FALSE(NavMap::Current());
}

}  // namespace
}  // namespace engine
