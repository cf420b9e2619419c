/*
 * Loads chests and draws rewards from them by weight, with RewardChest::IsCanShow deciding which
 * rows take part in each draw.
 */
#include "rewards/grant/ChestDatabase.h"

#include "core/tables/WeightedPick.h"

namespace game {

void RewardChest::Read(Table& table) {
    table.Require("typeItem", typeItem);
    table.Require("amount", amount);
    table.Require("weight", weight);
    table.Read("icon", icon);
}

void ChestData::Read(Table& table) {
    table.Require("typeChest", typeChest);
    table.WeightedRows("lsRewardChests", lsRewardChests);
    table.Read("iconChestActive", iconChestActive);
    table.Read("iconChestDisable", iconChestDisable);
    table.Require("numRewardOpen", numRewardOpen);
}

const RewardChest* ChestData::GetRewardRandom(int& index) const {
    const RewardChest* row = WeightedPick(lsRewardChests, &RewardChest::IsCanShow);
    // The distance from the start of the vector is the row's index, so the third row gives 2.
    index = row ? static_cast<int>(row - lsRewardChests.data()) : -1;
    return row;
}

const RewardChest& ChestData::GetRewardRandom() const {
    const RewardChest* row = WeightedPick(lsRewardChests, &RewardChest::IsCanShow);
    return row ? *row : lsRewardChests.front();
}

std::vector<RewardChest> ChestData::GetRewardsRandom() const {
    std::vector<RewardChest> rows;
    for (int i = 0; i < numRewardOpen; ++i) {
        // Each pass draws from the full list again. A draw that finds nothing is skipped, so the
        // result can hold fewer than numRewardOpen rows.
        if (const RewardChest* row = WeightedPick(lsRewardChests, &RewardChest::IsCanShow)) rows.push_back(*row);
    }
    return rows;
}

}  // namespace game
