#pragma once

#include "core/tables/Table.h"
#include "core/types/TypeItem.h"
#include "engine/render/Sprite.h"

namespace game {

/// What the login calendar gives. Every week has the same seven days, and a chest of its own.
struct NewDailyLoginDataBase {
    struct Reward {
        void Read(Table& table);

        TypeItem item = TypeItem::Coin;
        int value = 0;
        /// Only in a chest.
        int weight = 0;
    };

    struct DayReward {
        void Read(Table& table);

        int day = 0;
        std::vector<Reward> reward;
    };

    struct WeekReward {
        void Read(Table& table);

        int week = 0;
        std::vector<Reward> rewards;
    };

    static constexpr int kPicksPerChest = 3;

    void Read(Table& table);

    /// Empty for a day that is not listed.
    std::vector<Reward> getDayReward(int id) const;
    /// Draws a week's chest; a row may come more than once. Empty for a week that is not listed.
    std::vector<Reward> GetRewards(int weekId) const;

    Sprite bgItemClaimed;
    Sprite bgItemNormal;
    Sprite bgItemAvaiable;
    Sprite lightSticker;
    Sprite shadowSticker;
    std::vector<DayReward> dayRewards;
    std::vector<WeekReward> weeks;
};

}  // namespace game
