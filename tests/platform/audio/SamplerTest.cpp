/*
 * Feeds short hand-made waves to the sampler and checks the mixed numbers exactly where pitch and
 * loops matter, and by their shape where fades and loudness do. Mix updates the voices first and
 * then pulls frames, so sampler state carries over between calls.
 */
#include <gmock/gmock.h>

#include "platform/audio/Sampler.h"

namespace platform {
namespace {

struct Sampling : testing::Test {
    /// The left side of the next frames.
    std::vector<int> Mix(const std::vector<Voice>& voices, int frames) {
        sampler.Update(voices, [this](const std::string&) { return Sampler::Samples{sound}; });
        std::vector<std::int16_t> stream(2 * frames);
        sampler.MixInto(stream);
        std::vector<int> left;
        // Left and right samples alternate, so the left ones sit at even positions.
        for (int frame = 0; frame < frames; ++frame) left.push_back(stream[2 * frame]);
        return left;
    }

    std::vector<std::int16_t> sound{1000, 0, 2000, 0, 3000, 0};
    Sampler sampler;
};

TEST_F(Sampling, PlaysOnceAtItsPitchOrLoopsWithoutAGap) {
    // One voice comes out at 0.6 of its level. At half pitch the values between samples are
    // interpolated, 600 and 1200 giving 900, and the last sample is held for one more frame.
    EXPECT_THAT(Mix({{.id = 1, .pitch = 0.5f}}, 7), testing::ElementsAre(600, 900, 1200, 1500, 1800, 1800, 0));
    EXPECT_THAT(Mix({{.id = 1, .pitch = 0.5f}}, 2), testing::Each(0));
    EXPECT_THAT(Mix({{.id = 2, .loop = true}}, 5), testing::ElementsAre(600, 1200, 1800, 600, 1200));
}

TEST_F(Sampling, APauseOrAStopFadesOutWithoutAClick) {
    sound.assign(4000, 10000);
    for (const auto& halted : {std::vector<Voice>{{.paused = true}}, std::vector<Voice>{}}) {
        EXPECT_EQ(Mix({Voice{}}, 300).back(), 6000);
        const std::vector<int> fade = Mix(halted, 2000);
        // The first frame must stay near 6000, since a sudden drop to 0 is what clicks.
        EXPECT_GT(fade.front(), 5900);
        EXPECT_EQ(fade[300], 0);
    }
}

TEST_F(Sampling, ManyLoudSoundsAtOnceKeepTheirShape) {
    sound = {30000, 0, 15000, 0, -30000, 0};
    std::vector<Voice> volley;
    for (int id = 0; id < 12; ++id) volley.push_back({.id = id});

    const std::vector<int> heard = Mix(volley, 3);

    // Twelve voices add up far beyond 16 bits. Plain clipping would flatten the second frame to
    // the level of the first, instead of half of it.
    EXPECT_GT(heard[0], 30000);
    EXPECT_NEAR(heard[1], heard[0] / 2, 50);
    EXPECT_NEAR(heard[2], -heard[0], 50);
}

}  // namespace
}  // namespace platform
