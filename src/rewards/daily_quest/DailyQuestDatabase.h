#pragma once

#include "core/tables/Table.h"
#include "engine/base/Random.h"
#include "engine/render/Sprite.h"
#include "rewards/grant/ChestReward.h"

namespace game {

/// From `min` up to but not including `max`.
struct AmountRange {
    void Read(Table& table);
    int Draw() const { return Random::Range(min, max); }

    int min = 0;
    int max = 0;
};

enum class TypeAmountOpenedChest { FistOpen, Reopen };

struct ChestDailyQuest {
    void Read(Table& table);

    /// What one opening gives. A row may come more than once.
    std::vector<ChestReward> PickRandomReward(TypeAmountOpenedChest typeAmount) const;

    Sprite iconChestActive;
    Sprite iconChestDisable;
    int numRewardOpen = 0;
    /// For the first two openings ever.
    std::vector<ChestReward> listReward1;
    std::vector<ChestReward> listReward2;
};

/// A chest on the bar.
struct DailyQuest {
    void Read(Table& table);

    /// Where it stands, in percent of the day's amount.
    AmountRange rangePercentFinished;
    ChestDailyQuest chestReward;
};

struct DailyQuestDatabase {
    void Read(Table& table);

    /// The items that a day can ask for.
    std::vector<TypeItem> ListItemCollect;
    AmountRange rangeItemRequire;
    std::vector<DailyQuest> quests;
};

}  // namespace game
