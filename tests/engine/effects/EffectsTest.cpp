/*
 * Draws lines, trails, meshes, vignettes and particles in a test engine and checks single pixels
 * of the captured picture. The fixture's black camera fixes the scale, so that a world point can
 * be turned into a pixel by plain arithmetic.
 */
#include <gmock/gmock.h>

#include "engine/effects/Line.h"
#include "engine/effects/Mesh.h"
#include "engine/effects/ParticleEmitter.h"
#include "engine/effects/Trail.h"
#include "engine/effects/Vignette.h"
#include "support/TestEngine.h"

namespace engine {
namespace {

struct Effects : testing::Test {
    Effects() { app.Create(R"(<camera orthographicSize="4.8" background="#000000"/>)"); }

    platform::Pixel SeenAt(Vec2 worldPoint) {
        // The view is 2 * 4.8 units high on 960 pixels, 100 to the unit, with the origin at 270,
        // 480. Pixel rows count downward, hence the minus for y.
        return app.Capture().At(270 + std::lround(worldPoint.x * 100), 480 - std::lround(worldPoint.y * 100));
    }

    TestEngine app;
};

TEST(Gradient, BlendsBetweenTheNearestKeysInWhateverOrderTheyCome) {
    const Gradient gradient{{{kWhite, 0.75f}, {kBlack, 0.25f}, {kGrey, 1}}};
    // In order of time the keys are black at 0.25, white at 0.75 and grey at 1. So 0.375 is a
    // quarter of the way to white, and times beyond the ends take the end colours.
    for (const auto& [time, red] : {std::pair{0.f, 0.f}, {0.375f, 0.25f}, {0.75f, 1}, {0.875f, 0.75f}, {2, 0.5f}}) {
        EXPECT_EQ(gradient.At(time).r, red) << time;
    }
}

TEST_F(Effects, ALineIsDrawnInTheWorldWithRoundEndsJoinsAndAnOutline) {
    app.Create(R"(<line pos="50 50" points="-2 0, 0 0, 0 0, 0 2" width="0.6" gradient="0:#ff0000, 1:#00ff00"
                        outlineWidth="0.1" outlineColor="#0000ff"/>)");

    // Half the width is 0.3, so these points lie 0.25 past the ends, within the round caps. The
    // rim points below are about 0.35 away, inside the outline from 0.3 to 0.4.
    EXPECT_EQ(SeenAt({-2.25f, 0}).r, 255);
    EXPECT_EQ(SeenAt({0, 2.25f}).g, 255);
    EXPECT_NEAR(SeenAt({0.18f, -0.18f}).g, 128, 2);
    for (const Vec2& rim : {Vec2{-1, 0.35f}, {0.25f, -0.25f}, {-2.25f, 0.25f}}) EXPECT_EQ(SeenAt(rim).b, 255);
}

TEST_F(Effects, ATrailFollowsAndFadesButDoesNotStreakAcrossAChangeOfParent) {
    Object& runner = app.Create(R"(<trail seconds="0.5" gradient="#ffffff"/>)");
    app.Frames(1);
    runner.SetPosition({2, 0});
    app.Frames(1);
    EXPECT_EQ(SeenAt({1, 0}).r, 255);
    app.Wait(0.5);
    EXPECT_EQ(SeenAt({1, 0}).r, 0);

    runner.SetParent(app.Create("<object/>"));
    // This moves the trail from x = 2 back to 0, and a streak would cross the point at 1.
    runner.SetLocalPosition({});
    app.Frames(1);
    EXPECT_EQ(SeenAt({1, 0}).r, 0);
}

TEST_F(Effects, AMeshDrawsTheTrianglesWhoseCornersExist) {
    Mesh& mesh = *app.Create(R"(<mesh rot="180" color="#ff0000"/>)").Get<Mesh>();
    mesh.vertices = {{0, 0}, {-1, 2}, {1, 2}};
    // The first triple names a missing vertex 3 and the last 0 has no partners, so just 0, 1, 2 is
    // drawn.
    mesh.triangles = {0, 2, 3, 0, 1, 2, 0};

    EXPECT_EQ(SeenAt({0, -1}).r, 255);
    EXPECT_EQ(SeenAt({0, 1}).r, 0);
}

// Over a white screen, a box of 540 by 960 pixels whose gradient reaches its edges at 0.5 and its corners at 0.71.
TEST_F(Effects, AVignetteDarkensItsBoxTowardTheEdgesAsItsGradientSays) {
    app.Create(R"(<canvas><image sprite="kit/solid" anchor="fill"/>
        <vignette anchor="fill" pos="0 0" reach="1" gradient="0.3:#00000000, 0.5:#00000080, 1:#000000"/></canvas>)");
    const platform::Bitmap picture = app.Capture();
    const auto darkness = [&](int x, int y) { return 255 - picture.At(x, y).r; };

    EXPECT_EQ(darkness(270, 480), 0);
    EXPECT_EQ(darkness(270 + 81, 480), 0);
    for (const auto& [x, y] : {std::pair{0, 480}, {539, 480}, {270, 0}, {270, 959}})
        EXPECT_NEAR(darkness(x, y), 128, 4);
    for (const auto& [x, y] : {std::pair{0, 0}, {539, 0}, {0, 959}, {539, 959}}) EXPECT_NEAR(darkness(x, y), 181, 6);
    // 216 of 540 pixels is 0.4, midway between the clear key at 0.3 and alpha 128 at 0.5, hence
    // 64.
    EXPECT_NEAR(darkness(270 + 216, 480), 64, 4);
    EXPECT_NEAR(darkness(270, 480 - 384), 64, 4);
}

TEST_F(Effects, ParticlesComeInBurstsAndAtARateWithoutTouchingTheGamesChance) {
    Random::Seed(7);
    auto& emitter =
        *app.Create(R"(<particleEmitter sprite="kit/glow" burst="5" rate="10" lifetime="1"/>)").Get<ParticleEmitter>();
    app.Wait(0.55);
    EXPECT_EQ(emitter.ParticleCount(), 5 + 5);
    // By now the burst has died, and a rate of 10 with a lifetime of one second keeps 10 alive.
    app.Wait(2);
    EXPECT_EQ(emitter.ParticleCount(), 10);

    emitter.SetActive(false);
    emitter.Emit({}, 3);
    emitter.SetActive(true);
    app.Frames(1);
    // Reactivation starts with a fresh burst of 5; neither the old particles nor the 3 asked for
    // while inactive remain.
    EXPECT_EQ(emitter.ParticleCount(), 5);
    EXPECT_EQ(Random::Range(0, 1 << 30), RandomStream{7}.Range(0, 1 << 30));
}

TEST_F(Effects, AParticleFliesInUnitsOfArtFromWhereItWasEmitted) {
    Object& emitter = app.Create(
        R"(<particleEmitter sprite="kit/solid" rot="90" spread="0" speed="256" drag="2" lifetime="9" startSize="16"/>)");
    emitter.Get<ParticleEmitter>()->Emit({0, 1}, 1);
    emitter.SetPosition({30, 30});
    // The speed is 256 / 128 = 2 units a second, and a drag of 2 lets the particle glide 2 / 2 = 1
    // unit in total, from x = 0 to -1.
    app.Wait(4);

    EXPECT_EQ(SeenAt({-1, 1}).r, 255);
    EXPECT_EQ(SeenAt({-1.1f, 1}).r, 0);
}

}  // namespace
}  // namespace engine
