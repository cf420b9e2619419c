#pragma once

#include "core/tables/Table.h"
#include "core/types/TypeItem.h"

namespace game {

/// One step of the chain.
struct OnlineRewardModleData {
    void Read(Table& table) {
        table.Require("IDReward", IDReward);
        table.Require("typeItemReward", typeItemReward);
        table.Require("valueReward", valueReward);
        table.Require("timeOnlineReward", timeOnlineReward);
    }

    /// Its index.
    int IDReward = 0;
    TypeItem typeItemReward = TypeItem::Coin;
    int valueReward = 0;
    /// The seconds of play that it takes, from the claim of the step before.
    int timeOnlineReward = 0;
};

/// The day's chain of rewards for time spent in the game.
struct OnlineRewardData {
    void Read(Table& table) {
        table.Rows("data", data);
        table.Read("timeSetReward", timeSetReward);
    }

    int GetNumReward() const { return static_cast<int>(data.size()); }
    const OnlineRewardModleData& GetDataReward(int ID) const { return data.at(ID); }

    /// Makes every step take `timeSetReward`.
    void SetTime() {
        for (OnlineRewardModleData& step : data) step.timeOnlineReward = timeSetReward;
    }

    std::vector<OnlineRewardModleData> data;
    int timeSetReward = 900;
};

}  // namespace game
