/*
 * Checks that a fade hides a scene change and blocks input until it is over, by reading a corner
 * pixel of the picture. Game time is stopped in the first test, so the fade has to run on unscaled
 * time. The second test asks for a fade while a scene is being removed.
 */
#include <gmock/gmock.h>

#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Fade.h"
#include "support/TestEngine.h"

namespace engine {
namespace {

void WriteScenes(TestEngine& app) {
    for (const std::string name : {"First", "Second"}) {
        app.folder.Write(
            "assets/templates/Scenes/" + name + ".xml",
            R"(<template><canvas order="999"><Image sprite="kit/solid" color="#000000"/></canvas></template>)");
    }
}

TEST(Fade, CoversTheChangeOfSceneOnUnscaledTimeAndIgnoresFurtherRequests) {
    TestEngine app;
    WriteScenes(app);
    Time::SetScale(0);
    const auto red = [&] { return app.Capture().At(5, 5).r; };

    Fade::To("First", {1, 0, 0}, 2);
    Fade::To("Second", kBlack, 100);
    // At 2 the screen is covered in about 0.5 s and cleared in as long: at 0.45 s the old scene is
    // still there, and 0.25 s after the load the red is about half of 255.
    app.Wait(0.45);
    EXPECT_EQ(Scene::Instance().Name(), "");
    EXPECT_TRUE(Input::Instance().IsBlocked());

    ASSERT_TRUE(app.RunUntil([] { return Scene::Instance().Name() == "First"; }, 0.1));
    EXPECT_EQ(red(), 255);
    app.Wait(0.25);
    EXPECT_NEAR(red(), 127, 10);
    EXPECT_TRUE(Fade::IsRunning());

    app.Wait(0.3);
    EXPECT_FALSE(Fade::IsRunning());
    EXPECT_FALSE(Input::Instance().IsBlocked());
    EXPECT_EQ(Scene::Instance().Name(), "First");
}

TEST(Fade, IsNotStartedByASceneThatIsBeingTornDown) {
    struct Leaver : Component {
        void OnRemove() override { Fade::To("Second", kBlack, 2); }
    };
    TestEngine app;
    WriteScenes(app);
    app.Create<Leaver>();

    Scene::Instance().Load("First");
    app.Frames(1);
    EXPECT_FALSE(Fade::IsRunning());
}

}  // namespace
}  // namespace engine
