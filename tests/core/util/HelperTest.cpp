/*
 * Checks two random choices: one that leaves out taken values and gives 0 if none remain, and one
 * that draws by weight.
 */
#include <gmock/gmock.h>

#include "core/tables/WeightedPick.h"
#include "core/util/Helper.h"

using namespace game;

TEST(Helper, PicksOnlyAValueThatIsNotTaken) {
    EXPECT_EQ(Helper::RandomUnduplicated({4, 5, 6}, {4, 5}), 6);
    EXPECT_EQ(Helper::RandomUnduplicated({4, 5}, {4, 5}), 0);
    EXPECT_EQ(Helper::RandomUnduplicated({}, {}), 0);
}

TEST(WeightedPick, DrawsByWeightAmongTheEligible) {
    struct Row {
        int weight;
        bool isEligible;
    };
    const std::vector<Row> rows{{1, true}, {0, true}, {50, false}, {3, true}};
    Random::Seed(1);
    std::vector<int> picks(rows.size());
    // WeightedPick returns a pointer into rows, so subtracting the start gives the index.
    for (int i = 0; i < 4000; ++i) ++picks[WeightedPick(rows, &Row::isEligible) - rows.data()];

    // The eligible weights are 1, 0 and 3, so the first row gets a quarter of 4000 draws and the
    // zero row none.
    EXPECT_NEAR(picks[0], 1000, 100);
    EXPECT_EQ(picks[0] + picks[3], 4000);
    EXPECT_EQ(WeightedPick(std::vector<Row>{{0, true}}), nullptr);
}
