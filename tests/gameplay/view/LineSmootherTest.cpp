/*
 * Smooths a path with one very short leg and checks that the curve keeps its corners and moves on
 * in short, gently turning steps.
 */
#include <gmock/gmock.h>

#include "gameplay/view/LineSmoother.h"

using namespace game;

TEST(LineSmoother, PassesThroughEveryCornerWithoutLoopingAtShortLegs) {
    const std::vector<Vec2> corners{{0, 0}, {0, 4}, {0.1f, 4.1f}, {3, 4.1f}};
    const std::vector<Vec2> curve = LineSmoother::SmoothLine(corners, 0.15f);

    EXPECT_THAT(curve, testing::IsSupersetOf(corners));
    // This leg is about 0.14 long, less than the 0.15 passed in, so no point may come between its
    // corners.
    EXPECT_EQ(*(std::find(curve.begin(), curve.end(), corners[1]) + 1), corners[2]);
    for (std::size_t i = 2; i < curve.size(); ++i) {
        EXPECT_LT(Distance(curve[i - 1], curve[i]), 0.2f) << i;
        EXPECT_LT(AngleBetween(curve[i - 1] - curve[i - 2], curve[i] - curve[i - 1]), 30) << i;
    }
}
