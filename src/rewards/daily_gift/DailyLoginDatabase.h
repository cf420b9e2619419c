#pragma once

#include "core/tables/Table.h"
#include "core/types/TypeItem.h"
#include "engine/render/Sprite.h"

namespace game {

/// One day of the gift calendar.
struct DailyLogin {
    /// An `Event` pays nothing.
    enum class DailyLoginType { Item, Event };

    void Read(Table& table) {
        table.Require("Day_ID", Day_ID);
        table.Read("dailyLoginType", dailyLoginType);
        table.Require("typeGift", typeGift);
        table.Require("itemNum", itemNum);
        table.Require("itemSprite", itemSprite);
    }

    int Day_ID = 0;
    DailyLoginType dailyLoginType = DailyLoginType::Item;
    /// Only coins, gems and energy are paid.
    TypeItem typeGift = TypeItem::Coin;
    int itemNum = 0;
    Sprite itemSprite;
};

/// The days of the gift calendar, and the player's place in it.
struct DailyLoginDatabase {
    void Read(Table& table) { table.Rows("prizeList", prizeList); }

    /// Whether the last gift was collected on an earlier calendar day.
    static bool IsNewDay();
    /// May lie outside the table.
    static int TodayIndex();
    static void MarkCollected(int index);

    /// Null when today has no gift, or it has been collected.
    const DailyLogin* NewReward() const;
    void StartOverWhenFinished() const;

    std::vector<DailyLogin> prizeList;
};

}  // namespace game
