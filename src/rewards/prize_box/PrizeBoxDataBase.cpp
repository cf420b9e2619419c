/*
 * Loads the prize table and draws prizes from it by weight. Both picks return a copy of a row, and
 * OrNothing turns a failed search into zero coins.
 */
#include "rewards/prize_box/PrizeBoxDataBase.h"

#include "core/tables/WeightedPick.h"

namespace game {
namespace {

PrizeBoxReward OrNothing(const PrizeBoxReward* row) { return row ? *row : PrizeBoxReward{}; }

}  // namespace

void PrizeBoxReward::Read(Table& table) {
    table.Require("itemName", itemName);
    table.Read("value", value);
    table.Require("weight", weight);
}

void PrizeBoxDataBase::Read(Table& table) {
    table.Require("spLockBox", spLockBox);
    table.Require("spUnlockBox", spUnlockBox);
    table.WeightedRows("listReward", listReward);
}

PrizeBoxReward PrizeBoxDataBase::PickRandomAReward(int numPicked) const {
    // Without a character row this gives zero coins and does not fall back to the weighted draw.
    if (numPicked == 0) return OrNothing(FindRow(listReward, &PrizeBoxReward::itemName, TypeItem::Character));
    return OrNothing(WeightedPick(listReward));
}

PrizeBoxReward PrizeBoxDataBase::PickRandomIgnoreCharactor() const {
    // IsCurrency compares enum positions, so the order of TypeItem decides what can be drawn.
    return OrNothing(WeightedPick(listReward, &PrizeBoxReward::IsCurrency));
}

}  // namespace game
