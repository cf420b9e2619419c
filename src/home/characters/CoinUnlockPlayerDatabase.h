#pragma once

#include "core/tables/Table.h"

namespace game {

struct CoinUnlockData {
    void Read(Table& table) { table.Require("coin", coin); }

    int coin = 0;
};

/// The prices of characters. They go by how many of a route are owned, not by which, and come from the remote lists;
/// this table stands in for a list that is broken or too short.
struct CoinUnlockPlayerDatabase {
    void Read(Table& table);

    // The next character's price; nothing when all of that route are owned.
    std::optional<int> GetCoinUnlockCurrent() const;
    std::optional<int> GetKnifeUnlockPlayer() const;

    std::vector<CoinUnlockData> datas;
    std::vector<int> datasKnifeGreen;
};

}  // namespace game
