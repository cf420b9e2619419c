#pragma once

#include "core/tables/Table.h"
#include "core/types/TypeItem.h"
#include "engine/render/Sprite.h"

namespace game {

struct PrizeBoxReward {
    void Read(Table& table);

    bool IsCurrency() const { return itemName <= TypeItem::Energy; }

    /// `Character` stands for the character on offer, and needs no `value`.
    TypeItem itemName = TypeItem::Coin;
    int value = 0;
    int weight = 0;
};

/// What a key can win. A draw that finds no row gives no coins.
struct PrizeBoxDataBase {
    void Read(Table& table);

    /// `numPicked` counts the boxes opened before; the first ever holds the character.
    PrizeBoxReward PickRandomAReward(int numPicked) const;
    PrizeBoxReward PickRandomIgnoreCharactor() const;

    Sprite spLockBox;
    Sprite spUnlockBox;
    std::vector<PrizeBoxReward> listReward;
};

}  // namespace game
