/*
 * Checks both ways of changing scene, under an overlay and by way of a loading scene, using two
 * empty scenes supplied as assets.
 */
#include "core/loading/Context.h"
#include "engine/scene/Scene.h"
#include "support/BareGame.h"

using namespace game;

namespace {

const GameSetup kWithOtherScenes{.assets = {{"templates/Scenes/First.xml", "<template><object/></template>"},
                                            {"templates/Scenes/Second.xml", "<template><object/></template>"}}};

}  // namespace

TEST(Loading, TheOverlayCoversTheLoadAndIgnoresASecond) {
    BareGame game{kWithOtherScenes};
    Context::LoadLevelAsyn("First", false);
    // This request comes while the first is still running and is dropped, so First is what comes
    // up.
    Context::LoadLevelAsyn("Second", false);
    game.Frames(1);
    EXPECT_TRUE(game.Shows("Loading"));
    game.Wait(1);
    EXPECT_TRUE(game.IsUp("First"));
    EXPECT_FALSE(game.Shows("Loading"));
}

TEST(Loading, TheLoadingSceneLeadsOnToItsTarget) {
    BareGame game{kWithOtherScenes};
    // The blanks around the name are trimmed before the scene is looked up.
    Context::LoadLevelAsyn(" Second ", true);
    game.Wait(0.5);
    EXPECT_EQ(engine::Scene::Instance().Name(), "LoadingScreen");
    game.Until("Second");
}
