#pragma once

#include "rewards/grant/RewardDatabase.h"

namespace game {

enum class StatusGamePlay { Win, Lose };

struct RewardLevelDataModle {
    void Read(Table& table) {
        table.Require("level", level);
        table.Require("status", status);
        table.Rows("rewards", rewards);
    }

    int level = 0;
    StatusGamePlay status = StatusGamePlay::Win;
    std::vector<RewardDatabase::Reward> rewards;
};

/// Rewards by level and outcome. The end of a level pays from `StageRewardDatabase` instead.
struct RewardLevelData {
    void Read(Table& table) { table.Rows("datas", datas); }

    std::vector<RewardLevelDataModle> datas;
};

}  // namespace game
