/*
 * Checks how ClipPlayer poses an object and its children from a clip file. The fixture writes one
 * clip with tracks for the player's own object, panel and star, and Popup builds the matching
 * objects, so the expected values all follow from these keys and from panel's place at 5, 10.
 */
#include <gmock/gmock.h>

#include "engine/animation/ClipPlayer.h"
#include "engine/assets/LoadError.h"
#include "engine/render/CanvasGroup.h"
#include "support/TestEngine.h"

namespace engine {
namespace {

struct Clips : testing::Test {
    Clips() {
        app.folder.Write("assets/clips/drop.xml", R"(<clip>
            <track alpha="0:0, 1:1 InQuad"/>
            <track target="panel" pos="0:0 100, 1:0 -20" scale="0:0, 1:2 Linear" rot="45"/>
            <track target="star" active="0:false, 0.75:true"/></clip>)");
    }

    Object& Popup(const std::string& attributes) {
        return app.Create("<canvasGroup><ClipPlayer " + attributes +
                          "/><object name='panel' pos='5 10'><object name='star'/></object></canvasGroup>");
    }

    TestEngine app;
};

TEST_F(Clips, PosesItsObjectsAtOnceAndPlaysOnWhileTheGameStandsStill) {
    Time::SetScale(0);
    Object& popup = Popup("clip='drop' playOnActivate='true'");
    const Object& panel = *popup.Find("panel");
    // The pose of time 0 applies before any frame. Positions are offsets from the object's own
    // place: 5, 10 plus 0, 100 gives 5, 110.
    EXPECT_EQ(panel.LocalPosition(), Vec2(5, 110));
    EXPECT_EQ(panel.LocalRotation(), 45);

    // Thirty frames are half a second, so InQuad gives 0.5 squared = 0.25 and the linear scale is
    // halfway to 2. The star waits for 0.75.
    app.Frames(30);
    EXPECT_NEAR(popup.Get<CanvasGroup>()->alpha, 0.25, 1e-4);
    EXPECT_NEAR(panel.Scale().x, 1, 1e-4);
    EXPECT_FALSE(popup.Find("star")->IsActive());

    app.Frames(30);
    EXPECT_EQ(panel.Scale(), Vec2(2));
    EXPECT_TRUE(popup.Find("star")->IsActive());
    EXPECT_FALSE(popup.Get<ClipPlayer>()->IsPlaying());
}

TEST_F(Clips, OffsetsDoNotAddUpAndFollowAnObjectThatIsMoved) {
    Object& popup = Popup("");
    ClipPlayer& player = *popup.Get<ClipPlayer>();
    Object& panel = *popup.Find("panel");
    player.AddClip(AnimationClip{"drop"}, "Show");
    // The first run is cut off after 0.3 seconds by the next Play. Each run has to start from the
    // original place, so the end is 10 - 20 = -10 every time.
    for (const double seconds : {0.3, 2.0, 2.0}) {
        player.Play("Show");
        app.Wait(seconds);
    }
    EXPECT_EQ(panel.LocalPosition(), Vec2(5, -10));

    panel.SetLocalPosition({300, 0});
    player.Play("Show");
    // Deactivating stops the clip at its first pose, offset from the new place, and activating
    // again does not resume it.
    popup.SetActive(false);
    popup.SetActive(true);
    app.Wait(1);
    EXPECT_EQ(panel.LocalPosition(), Vec2(300, 100));
}

TEST_F(Clips, WhatIsMissingIsAnError) {
    EXPECT_THROW(Popup("clip='rise'"), LoadError);
    EXPECT_THROW(app.Create("<canvasGroup><ClipPlayer clip='drop'/></canvasGroup>"), LoadError);
    // Both targets exist here, but there is no CanvasGroup for the alpha track to drive.
    EXPECT_THROW(app.Create("<clipPlayer clip='drop'><object name='panel'/><object name='star'/></clipPlayer>"),
                 LoadError);
    EXPECT_THROW(Popup("").Get<ClipPlayer>()->Play("Show"), std::invalid_argument);
}

}  // namespace
}  // namespace engine
