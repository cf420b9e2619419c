#pragma once

#include "core/tables/Table.h"
#include "core/types/TypeItem.h"

namespace game {

/// One thing that comes out of a chest.
struct ChestReward {
    void Read(Table& table) {
        table.Require("reward", reward);
        table.Require("value", value);
        table.Require("weight", weight);
    }

    TypeItem reward = TypeItem::Coin;
    int value = 0;
    int weight = 0;
};

}  // namespace game
