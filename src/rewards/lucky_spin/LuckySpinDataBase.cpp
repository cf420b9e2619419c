/*
 * Loads the wheel's two weighted tables and draws rows from them.
 */
#include "rewards/lucky_spin/LuckySpinDataBase.h"

#include "core/tables/WeightedPick.h"

namespace game {

void LuckySpinDataBase::Read(Table& table) {
    table.WeightedRows("rewards", rewards);
    table.WeightedRows("rewardsChest", rewardsChest);
    // FilterReward and ShowCharacterCell dereference GetGemReward unchecked, so they depend on
    // this rule.
    if (!GetGemReward()) table.Fail("the wheel needs a row of gems, to stand in for its character");
}

RewardDatabase::Reward& LuckySpinDataBase::PickRandomReward() {
    // Turning the picked pointer into an index yields a row that can be changed, which
    // FilterReward needs.
    return rewards[WeightedPick(rewards) - rewards.data()];
}

const RewardDatabase::Reward& LuckySpinDataBase::PickRandomRewardChest() const { return *WeightedPick(rewardsChest); }

std::optional<RewardDatabase::Reward> LuckySpinDataBase::FirstOf(TypeItem item) const {
    const Reward* row = FindRow(rewards, &Reward::item, item);
    return row ? std::optional{*row} : std::nullopt;
}

}  // namespace game
