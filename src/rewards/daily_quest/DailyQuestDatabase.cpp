/*
 * Loads the daily quest's tables, with the items and amounts a day can ask for and the chests on
 * its bar, and draws what a chest gives. Two checks at load time reject tables from which no
 * proper day could be made.
 */
#include "rewards/daily_quest/DailyQuestDatabase.h"

#include "core/tables/WeightedPick.h"

namespace game {

void AmountRange::Read(Table& table) {
    table.Require("min", min);
    table.Require("max", max);
}

void ChestDailyQuest::Read(Table& table) {
    table.Require("iconChestActive", iconChestActive);
    table.Require("iconChestDisable", iconChestDisable);
    table.Require("numRewardOpen", numRewardOpen);
    table.WeightedRows("listReward1", listReward1);
    table.WeightedRows("listReward2", listReward2);
}

std::vector<ChestReward> ChestDailyQuest::PickRandomReward(TypeAmountOpenedChest typeAmount) const {
    // Both lists give the same number of rows, `numRewardOpen`; the kind of opening decides the
    // list alone.
    return WeightedPicks(typeAmount == TypeAmountOpenedChest::FistOpen ? listReward1 : listReward2, numRewardOpen);
}

void DailyQuest::Read(Table& table) {
    table.Nested("rangePercentFinished", rangePercentFinished);
    table.Nested("chestReward", chestReward);
}

void DailyQuestDatabase::Read(Table& table) {
    table.Require("ListItemCollect", ListItemCollect);
    table.Nested("rangeItemRequire", rangeItemRequire);
    table.Rows("quests", quests);
    if (ListItemCollect.empty()) table.Fail("there is no item to ask for");
    // An amount of 0 would make the day complete with nothing collected, since progress is
    // compared with >=.
    if (rangeItemRequire.min < 1) table.Fail("a day must ask for at least one item");
}

}  // namespace game
