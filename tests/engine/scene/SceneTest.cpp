/*
 * Drives a TestEngine through creation, activation, frames and removal and compares the log of
 * callbacks that Probe::Take hands over and empties. An expectation therefore covers only what
 * happened since the last Take. The Object tests compare world positions instead, worked out from
 * anchors and parents.
 */
#include <gmock/gmock.h>

#include "engine/Probe.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "support/TestEngine.h"

namespace engine {

REGISTER_COMPONENT(Probe);

namespace {

using testing::ElementsAre;

TEST(Scene, CreatesEverythingBeforeActivatingAnythingAndBeginsBeforeTheFirstFrame) {
    TestEngine app;
    Object& root = app.Create(R"(<probe name="a"><probe name="b"/><probe name="c" active="false"/></probe>)");
    // The object c starts inactive and gets no callback, not even Create.
    EXPECT_THAT(Probe::Take(), ElementsAre("a.Create", "b.Create", "a.Activate", "b.Activate"));

    root.SetActive(true);
    app.Frames(1);
    EXPECT_THAT(Probe::Take(), ElementsAre("a.Begin", "b.Begin", "a.Frame", "b.Frame"));

    root.SetActive(false);
    app.Frames(1);
    root.SetActive(true);
    app.Frames(1);
    // Begin does not come again with the second activation, and the frame spent inactive logs no
    // Frame.
    EXPECT_THAT(Probe::Take(),
                ElementsAre("a.Deactivate", "b.Deactivate", "a.Activate", "b.Activate", "a.Frame", "b.Frame"));
}

TEST(Scene, RemovesAtTheEndOfTheFrameAndEmptiesTheHandles) {
    TestEngine app;
    const Ref<Object> root = &app.Create(R"(<probe name="a"><probe name="never" active="false"/></probe>)");
    const Ref<Probe> probe = root->Get<Probe>();
    app.Frames(1);
    Probe::Take();

    root->Remove();
    root->Remove();
    EXPECT_TRUE(probe);
    app.Frames(1);
    // A new object must not bring the old handles back to life. Its callbacks show nothing before
    // the dot because the name is set only after creation.
    app.Create<Probe>().GetObject().name = "successor";

    EXPECT_THAT(Probe::Take(), ElementsAre("a.Frame", "a.Deactivate", "a.Remove", ".Create", ".Activate"));
    EXPECT_FALSE(root);
    EXPECT_THROW(probe->number = 1, std::logic_error);
}

TEST(Scene, AChangeKeepsOnlyWhatAskedToStayAndTheOldSceneCanStartNothing) {
    TestEngine app;
    app.folder.Write("assets/templates/Scenes/Next.xml", "<template><object/></template>");
    Scene& scene = Scene::Instance();
    const Ref<Probe> kept = &app.Create<Probe>();
    const Ref<Probe> dying = &app.Create<Probe>();
    scene.KeepAcrossScenes(kept->GetObject());
    // Runs while the old scene is being taken down: creating yields nothing, and the load asked
    // for here does not displace "Next".
    dying->react = [&](const std::string& callback) {
        if (callback != "Remove") return;
        EXPECT_FALSE(Template{"Scenes/Next"}.Create());
        EXPECT_FALSE(scene.CreateObject("late"));
        scene.Load("Missing");
    };
    Time::SetScale(0);

    const Ref<SceneLoad> load = scene.LoadHeldBack("Next");
    app.Frames(3);
    // The load waits at kReady, with the old scene still alive, until AllowActivation; a time
    // scale of 0 does not hold it up.
    EXPECT_EQ(load->Progress(), SceneLoad::kReady);
    EXPECT_TRUE(dying);
    load->AllowActivation();
    app.Frames(2);

    EXPECT_EQ(scene.Name(), "Next");
    EXPECT_TRUE(kept);
    EXPECT_FALSE(dying);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST(Scene, AFaultInOneCallbackSparesTheOthers) {
    TestEngine app;
    app.Create<Probe>().react = [](const std::string& callback) {
        // Writing through an empty handle throws inside the callback. The failure leaves Frames
        // only after the other probe has had its turn.
        if (callback == "Frame") Ref<Probe> {
            } -> number = 1;
    };
    app.Create(R"(<probe name="other"/>)");

    EXPECT_THROW(app.Frames(1), drive::Failure);
    EXPECT_EQ(Probe::Take().back(), "other.Frame");
}

TEST(Scene, StaticsStartAfreshWithEveryApp) {
    static Static<int> counter{7};
    for (int run = 0; run < 2; ++run) {
        const TestEngine app;
        // A run leaves 8 behind, yet the next app starts from 7 again.
        EXPECT_EQ((*counter)++, 7);
    }
}

TEST(Object, AnchorsFollowTheViewWithinItsAspectLimits) {
    struct Case {
        int width, height;
        Vec2 corner;
    };
    // The corner is 10 from the right and 20 below the top, counted from the centre. For 540 by
    // 960 the view is 720 by 1280, so 360 - 10 = 350 and 640 - 20 = 620. The widest window gets
    // the same 960 by 1280 as 900 by 1200.
    for (auto [width, height, corner] :
         {Case{540, 960, {350, 620}}, {360, 840, {350, 820}}, {900, 1200, {470, 620}}, {1920, 1080, {470, 620}}}) {
        TestEngine app(width, height);
        Object& canvas = app.Create(R"(<canvas><object name="bar" anchor="fill-top" size="-20 40" pos="0 -20">
                                         <object name="end" anchor="right"/></object></canvas>)");
        EXPECT_LT(Distance(canvas.Find("end")->Position(), corner), 0.01f) << width << "x" << height;
    }
}

TEST(Object, KeepsItsPlaceWhenItsParentChanges) {
    TestEngine app;
    Object& turned = app.Create(R"(<object pos="1 1" rot="90" scale="2"><object name="child" pos="1 0"/></object>)");
    Object& child = *turned.Find("child");
    child.SetParent(app.Create(R"(<object pos="-4 0" rot="30"/>)"));

    // The child's (1, 0), doubled and turned by 90 degrees, is (0, 2); added to (1, 1) it gives
    // (1, 3).
    EXPECT_LT(Distance(child.Position(), {1, 3}), 1e-4f);
    EXPECT_FLOAT_EQ(child.Rotation(), 90);
}

}  // namespace
}  // namespace engine
