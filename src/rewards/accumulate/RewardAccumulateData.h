#pragma once

#include "core/tables/WeightedPick.h"
#include "rewards/grant/RewardDatabase.h"

namespace game {

/// What the three gifts may hold.
struct RewardAccumulateData {
    void Read(Table& table) { table.WeightedRows("rewards", rewards); }

    const RewardDatabase::Reward& PickRandomReward() const { return *WeightedPick(rewards); }

    std::vector<RewardDatabase::Reward> rewards;
};

}  // namespace game
