/*
 * Checks Body movement under a time scale, with and without a NavAgent that has an obstacle in its
 * way.
 */
#include <gmock/gmock.h>

#include "engine/physics/Body.h"
#include "support/TestEngine.h"

namespace engine {
namespace {

TEST(Body, MovesOnScaledTimeAndNeverPushesAnAgentIntoAWall) {
    TestEngine app;
    app.Create(R"(<navMap size="20" agentRadius="0.2"><navObstacle pos="1.5 0" size="1 8"/></navMap>)");
    Object& loose = app.Create("<body/>");
    Object& agent = app.Create("<body><NavAgent/></body>");
    for (const Object* object : {&loose, &agent}) object->Get<Body>()->velocity = {6, 0};

    Time::SetScale(0.5f);
    app.Wait(1);

    // Half speed for one second gives 6 * 0.5 = 3. The obstacle's near face is at 1.5 - 0.5 = 1,
    // and the agent's radius holds its centre 0.2 short of that.
    EXPECT_NEAR(loose.Position().x, 3, 1e-3);
    EXPECT_NEAR(agent.Position().x, 0.8f, 0.01f);
}

}  // namespace
}  // namespace engine
