/*
 * Plays a small two-bone skeleton in a test engine and compares its poses, pixels and load errors
 * with values worked out by hand. The fixture writes the XML first; the tests then create objects
 * that load it, step frames and read the pose back.
 */
#include <gmock/gmock.h>

#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"
#include "engine/assets/Assets.h"
#include "support/TestEngine.h"

namespace engine {
namespace {

struct Skeletons : testing::Test {
    Skeletons() {
        // The arm comes second and so is bone 1. The wave takes one second from 0 to 60, while
        // point holds 80 and has its last key at 0.5 seconds.
        Write("doll", R"(<skeleton>
            <bone name="body" sprite="kit/solid" size="128" color="#ff0000">
              <bone name="arm" sprite="kit/solid" size="32 256" pivot="bottom" rot="10" color="#00ff00" order="-1"/>
            </bone>
            <clip name="wave" loop="true"><track target="arm" rot="0:0, 1:60 Linear"/></clip>
            <clip name="point"><track target="arm" rot="80" scale="0:1, 0.5:1"/></clip></skeleton>)");
    }

    void Write(const std::string& name, const std::string& xml) {
        app.folder.Write("assets/skeletons/" + name + ".xml", xml);
    }
    Skeleton& Doll(const std::string& attributes = "") {
        return *app.Create("<skeleton skeleton='doll' " + attributes + "/>").Get<Skeleton>();
    }
    // Keys add to the rest rotation of 10, so a posed 90 reads as the clip's own 80.
    static float Arm(const Skeleton& doll) { return doll.Pose()[1].rot - 10; }

    TestEngine app;
};

TEST_F(Skeletons, AClipPlaysAsOftenAsAskedAndHoldsItsLastPose) {
    struct Case {
        int playCount;
        float timeScale;
        bool completed;
        float arm;
    };
    // After 1.5 seconds an endless wave is halfway through its second round, 0.5 * 60 = 30. At
    // speed 3 it has run 4.5 rounds and reads 30 again, so a count of 0 repeats as -1 does. At
    // half speed it has reached 0.75 * 60 = 45.
    for (auto [playCount, timeScale, completed, arm] :
         {Case{-1, 1, false, 30}, {0, 3, false, 30}, {1, 1, true, 60}, {2, 1, false, 30}, {1, 0.5f, false, 45}}) {
        Skeleton& doll = Doll();
        doll.timeScale = timeScale;
        doll.Play("wave", playCount);
        app.Wait(1.5);
        EXPECT_EQ(doll.IsCompleted(), completed) << playCount;
        EXPECT_NEAR(Arm(doll), arm, 0.01) << playCount;
    }
}

TEST_F(Skeletons, SwitchesBlendEvenInTheMiddleOfAFade) {
    Skeleton& doll = Doll("play='point'");
    app.Frames(1);
    // Half a second into the fade both clips weigh the same: 80 from point and 30 from wave make
    // 55.
    doll.FadeIn("wave", 1, 1);
    app.Wait(0.5);
    EXPECT_NEAR(Arm(doll), (80 + 30) / 2, 0.01);

    // The new switch starts from the blended 55, so the arm does not jump in the frame of the
    // call.
    doll.Play("point");
    EXPECT_NEAR(Arm(doll), (80 + 30) / 2, 0.01);
    app.Wait(0.1);
    EXPECT_EQ(Arm(doll), 80);

    doll.Reset();
    EXPECT_EQ(Arm(doll), 0);
    EXPECT_THROW(doll.Play("dance"), std::invalid_argument);
}

TEST_F(Skeletons, AClipAskedForWhileInactiveWaitsAndGoesBeforeTheAuthoredOne) {
    Skeleton& doll = Doll("play='wave'");
    app.Frames(10);
    doll.SetActive(false);
    doll.Play("point");
    // This outlasts point, so IsCompleted would be true below if the clip had run while inactive.
    app.Wait(1);
    doll.SetActive(true);
    EXPECT_EQ(Arm(doll), 80);
    EXPECT_FALSE(doll.IsCompleted());

    doll.SetActive(false);
    doll.SetActive(true);
    EXPECT_EQ(doll.ClipName(), "wave");
}

TEST_F(Skeletons, BonesAreDrawnInUnitsOfArtByTheirOrder) {
    Doll("play='point'");
    app.Create(R"(<camera orthographicSize="4.8" background="#000000"/>)");

    const platform::Bitmap picture = app.Capture();  // 100 pixels to the world unit.

    // Art has 128 units to the world unit, so the arm is 256 / 128 = 2 units or 200 pixels long
    // and, at 10 + 80 degrees, points left. At 40 pixels the body covers it, because order -1 puts
    // the arm behind.
    EXPECT_EQ(picture.At(270 - 40, 480).r, 255);
    EXPECT_EQ(picture.At(270 - 190, 480).g, 255);
    EXPECT_EQ(picture.At(270 - 210, 480).g, 0);
}

TEST_F(Skeletons, OneCanReskinAmendAndExtendAnother) {
    app.folder.Write("assets/art/twin/solid.svg", R"(<svg width="8" height="8"/>)");
    Write("twin", R"(<skeleton base="doll" skin="twin">
        <bone name="arm" pos="5 0"><bone name="knife" sprite="kit/glow"/></bone>
        <clip name="point" length="3"/></skeleton>)");

    const Rig& twin = Assets::Instance().Get<Rig>("twin");

    EXPECT_EQ(twin.bones[0].sprite, Sprite{"twin/solid"});
    EXPECT_EQ(twin.bones[1].rest.pos.x, 5);
    EXPECT_EQ(twin.bones[1].rest.rot, 10);
    // The knife has no order of its own and is drawn with the arm, before the body.
    EXPECT_THAT(twin.drawOrder, testing::ElementsAre(1, 2, 0));
    EXPECT_EQ(twin.clips.at("point").timeline.length, 3);
    EXPECT_TRUE(twin.clips.contains("wave"));
}

TEST_F(Skeletons, AFaultInTheFileNamesItsLine) {
    for (const std::string fault : {
             "<skeleton base='bad'/>",
             "<skeleton base='doll' skin='nowhere'/>",
             "<skeleton><bone name='a'><bone name='a'/></bone></skeleton>",
             "<skeleton><bone name='a' rotation='3'/></skeleton>",
             "<skeleton base='doll'><bone name='arm'><bone name='body'/></bone></skeleton>",
             "<skeleton base='doll'><clip name='c'><track target='leg'/></clip></skeleton>",
             "<skeleton base='doll'><clip name='c'><track target='arm' rot='1:0, 0:5'/></clip></skeleton>",
             "<skeleton base='doll'><clip name='c'><track target='arm' rot='0:0, 5'/></clip></skeleton>",
             "<skeleton base='doll'><clip name='c'><track target='arm' rot='0:0, 1:5 Wobbly'/></clip></skeleton>",
         }) {
        Write("bad", "\n" + fault);
        EXPECT_THAT([] { Rig::Load("bad"); }, testing::ThrowsMessage<LoadError>(testing::HasSubstr("bad.xml:2")))
            << fault;
    }
    EXPECT_THROW(Doll("play='dance'"), LoadError);
}

TEST_F(Skeletons, AnAnimatorPicksTheClipAndItsSpeedWithoutRestartingIt) {
    Object& legs = app.Create(
        R"(<skeleton skeleton="doll"><Animator when="walking" on="wave" off="point" speed="moveSpeed"/></skeleton>)");
    Animator& animator = *legs.Get<Animator>();
    EXPECT_EQ(Arm(*legs.Get<Skeleton>()), 80);

    for (int frame = 0; frame < 30; ++frame) {
        animator.SetBool("walking", true);
        animator.SetFloat("moveSpeed", 0.5f);
        app.Frames(1);
    }
    // Thirty frames at speed 0.5 advance the wave by 0.25 seconds, 0.25 * 60 = 15. Restarting it
    // on each SetBool would hold the arm near 0.
    EXPECT_NEAR(Arm(*legs.Get<Skeleton>()), 15, 0.01);
    EXPECT_THROW(animator.SetBool("running", true), std::invalid_argument);
}

}  // namespace
}  // namespace engine
