#pragma once

#include "rewards/grant/RewardDatabase.h"

namespace game {

/// What the wheel and its chest can give. The tables are never empty.
struct LuckySpinDataBase {
    using Reward = RewardDatabase::Reward;

    void Read(Table& table);

    /// The row itself.
    Reward& PickRandomReward();
    const Reward& PickRandomRewardChest() const;

    std::optional<Reward> GetGemReward() const { return FirstOf(TypeItem::Gem); }
    std::optional<Reward> GetRewardCharacter() const { return FirstOf(TypeItem::Character); }

    std::vector<Reward> rewards;
    std::vector<Reward> rewardsChest;

private:
    std::optional<Reward> FirstOf(TypeItem item) const;
};

}  // namespace game
