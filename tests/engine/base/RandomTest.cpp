/*
 * Draws 200 integers from each range and compares the values seen with the complete set expected.
 */
#include <climits>
#include <set>

#include <gmock/gmock.h>

#include "engine/base/Random.h"

namespace engine {
namespace {

TEST(Random, AnIntegerDrawLeavesOutItsMaximum) {
    struct Case {
        int min, max;
        std::set<int> drawn;
    };
    // An empty or reversed range yields its min, so 5 to 0 gives 5.
    for (const auto& [min, max, expected] :
         {Case{-1, 2, {-1, 0, 1}}, {3, 3, {3}}, {5, 0, {5}}, {INT_MAX - 1, INT_MAX, {INT_MAX - 1}}}) {
        std::set<int> drawn;
        for (int i = 0; i < 200; ++i) drawn.insert(Random::Range(min, max));
        EXPECT_EQ(drawn, expected);
    }
}

}  // namespace
}  // namespace engine
