/*
 * Checks how much of the screen an image covers, by comparing the box around its pixels with an
 * expected rectangle. The cases vary box, scale, pivot and fill; the other tests cover world units
 * and nine-slices. Coordinates start at the screen's middle, with y upwards.
 */
#include <gmock/gmock.h>

#include "engine/ui/Image.h"
#include "engine/ui/Ink.h"

namespace engine {
namespace {

TEST(Image, CoversWhatItsBoxAndItsFillSay) {
    // Fill counts only with a fillMethod and is held to 0 to 1, so 7 covers all and -1 nothing.
    // Radial fill runs clockwise from the top: 0.25 is the upper right quarter.
    const std::pair<std::string, Rect> cases[] = {
        {R"(size="200 100" fill="0.25")", {{-100, -50}, {100, 50}}},
        {R"(size="200 100" preserveAspect="true")", {{-50, -50}, {50, 50}}},
        {R"(scale="10" pivot="bottom-left")", {{0, 0}, {80, 80}}},
        {R"(size="200 100" fillMethod="Horizontal" fill="0.25")", {{-100, -50}, {-50, 50}}},
        {R"(size="200 100" fillMethod="Horizontal" fill="7")", {{-100, -50}, {100, 50}}},
        {R"(size="200 100" fillMethod="Horizontal" fill="-1")", {}},
        {R"(size="200 100" fillMethod="Vertical" fill="0.5")", {{-100, -50}, {100, 0}}},
        {R"(size="200 100" fillMethod="Radial" fill="0.25")", {{0, 0}, {100, 50}}},
        {R"(size="200 100" fillMethod="Radial" fill="0.5")", {{0, -50}, {100, 50}}}};
    TestEngine app(360, 640);
    for (const auto& [attributes, expected] : cases) {
        Object& canvas = app.Create(R"(<canvas><image sprite="kit/solid" )" + attributes + "/></canvas>");
        EXPECT_LT(Mismatch(InkOf(app, kWhite), expected), 3) << attributes;
        // The canvases share one engine, so one left active would add its ink to the next case.
        canvas.SetActive(false);
    }
}

TEST(Image, InTheWorldAUnitIs128OfArt) {
    TestEngine app(360, 640);
    Object& sprite = app.Create(R"(<image sprite="kit/solid" scale="16"><Camera orthographicSize="6.4"/></image>)");
    EXPECT_LT(Mismatch(InkOf(app, kWhite), {{-50, -50}, {50, 50}}), 3);

    sprite.Get<Image>()->SetNativeSize();
    EXPECT_EQ(sprite.Size(), Vec2(8.f / 128));
}

TEST(Image, ANineSliceKeepsItsCapsHoweverLittleIsFilled) {
    TestEngine app;
    const auto bar = app.Create(R"(<canvas><image sprite="kit/bar_fill_green" size="300 28" fillMethod="Horizontal"
                                                 fill="0.001"/></canvas>)")
                         .GetInChildren<Image>();
    EXPECT_GT(InkOf(app, {0, 1, 0}).Size().x, 16);

    // NaN has to count as empty, though any fill above 0 keeps the caps.
    bar->fill = NAN;
    EXPECT_TRUE(InkOf(app, {0, 1, 0}).IsEmpty());
}

}  // namespace
}  // namespace engine
