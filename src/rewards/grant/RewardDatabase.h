#pragma once

#include "core/tables/Table.h"
#include "core/types/Reason.h"
#include "core/types/TypeItem.h"

/// Where every reward feature ends.
namespace game::RewardDatabase {

/// A row of a table to draw from.
struct Reward {
    void Read(Table& table);

    TypeItem item = TypeItem::Coin;
    /// For a character, its id.
    int amount = 0;
    int weight = 0;
};

/// Stores the reward, and logs a currency. It knows the three currencies, the removal of ads, characters and the boosts
/// of Mission and Rescue, and ignores every other type. `isUpdateUI` posts COIN_GEM_CHANGE for a currency.
void Claim(TypeItem typeItem, int amount, Reason reason, bool isUpdateUI);

constexpr bool IsCanShow(TypeItem typeItem) { return typeItem == TypeItem::Coin || typeItem == TypeItem::Gem; }

}  // namespace game::RewardDatabase
