/*
 * Holds the coins and gems paid for each stage and looks them up by stage number.
 */
#pragma once

#include "core/tables/Table.h"

namespace game {

struct StageReward {
    void Read(Table& table) {
        table.Require("stage", stage);
        table.Require("coinReward", coinReward);
        table.Read("gemReward", gemReward);
    }

    int stage = 0;
    int coinReward = 0;
    int gemReward = 0;
};

/// What each Mission level pays.
struct StageRewardDatabase {
    void Read(Table& table) { table.Rows("lsStageReward", lsStageReward); }

    // Returns a copy, so the caller holds no pointer into the list. A stage without a row gives an
    // empty optional, not zeros.
    std::optional<StageReward> GetStageReward(int stage) const {
        const StageReward* row = FindRow(lsStageReward, &StageReward::stage, stage);
        return row ? std::optional{*row} : std::nullopt;
    }

    std::vector<StageReward> lsStageReward;
};

}  // namespace game
