/*
 * Taps a spot in the Showcase scene, confirms the popup, and expects the walker within 0.05 of
 * that spot and the engine quitting.
 */
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "support/TestEngine.h"

namespace engine {

TEST(Showcase, TheGuardWalksRoundTheWallAndThePopupAnswers) {
    TestEngine app;
    Scene::Instance().Load("Showcase");
    app.Frames(1);
    const Vec2 goal{2, 6.6f};
    app.TapWorld(goal);
    app.Tap("okBtn");

    EXPECT_LT(Distance(Scene::Instance().Root().Find("walker")->Position(), goal), 0.05f);
    EXPECT_TRUE(Engine::Instance().IsQuitting());
}

}  // namespace engine
