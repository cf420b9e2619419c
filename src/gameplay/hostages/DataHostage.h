#pragma once

#include "core/tables/Table.h"

namespace game {

struct DataHostageModle {
    void Read(Table& table) {
        table.Require("ID", ID);
        table.Require("coinRewards", coinRewards);
    }

    int ID = 0;
    int coinRewards = 0;
};

/// A trade of freed hostages for green knives.
struct DataClaimGreenKnifeHostage {
    void Read(Table& table) {
        table.Require("numHostageRequire", numHostageRequire);
        table.Require("numGreenKnifeResult", numGreenKnifeResult);
    }

    int numHostageRequire = 0;
    int numGreenKnifeResult = 0;
};

struct DataHostage {
    void Read(Table& table);

    /// Null for a row that there is not.
    const DataHostageModle* GetDataHostage(int id) const { return FindRow(datas, &DataHostageModle::ID, id); }
    /// The trade on offer, which is set remotely. It always asks for at least one hostage.
    static DataClaimGreenKnifeHostage GetDataCurrentClaim();

    std::vector<DataHostageModle> datas;
    /// Only its length counts: the stored step of the trade goes no higher.
    std::vector<DataClaimGreenKnifeHostage> dataClaimGreenKnife;
};

}  // namespace game
