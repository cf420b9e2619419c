/*
 * Loads the login calendar's tables and answers what a day or a week's chest gives. A day's
 * rewards come back whole and in the same form at each call, while a chest is drawn anew by weight
 * each time, so a caller must keep the rows it got.
 */
#include "rewards/daily_login/NewDailyLoginDataBase.h"

#include "core/tables/WeightedPick.h"

namespace game {

void NewDailyLoginDataBase::Reward::Read(Table& table) {
    table.Require("item", item);
    table.Require("value", value);
    table.Read("weight", weight);
}

void NewDailyLoginDataBase::DayReward::Read(Table& table) {
    table.Require("day", day);
    table.Rows("reward", reward);
}

void NewDailyLoginDataBase::WeekReward::Read(Table& table) {
    table.Require("week", week);
    table.WeightedRows("rewards", rewards);
}

void NewDailyLoginDataBase::Read(Table& table) {
    table.Require("bgItemClaimed", bgItemClaimed);
    table.Require("bgItemNormal", bgItemNormal);
    table.Require("bgItemAvaiable", bgItemAvaiable);
    table.Require("lightSticker", lightSticker);
    table.Require("shadowSticker", shadowSticker);
    table.Rows("dayRewards", dayRewards);
    table.Rows("weeks", weeks);
}

std::vector<NewDailyLoginDataBase::Reward> NewDailyLoginDataBase::getDayReward(int id) const {
    // Days are looked up by their place in the week, 0 to 6, not by the day number on the
    // calendar.
    const DayReward* day = FindRow(dayRewards, &DayReward::day, id);
    return day ? day->reward : std::vector<Reward>{};
}

std::vector<NewDailyLoginDataBase::Reward> NewDailyLoginDataBase::GetRewards(int weekId) const {
    const WeekReward* week = FindRow(weeks, &WeekReward::week, weekId);
    // Draws three rows, so two calls for one week can differ.
    return week ? WeightedPicks(week->rewards, kPicksPerChest) : std::vector<Reward>{};
}

}  // namespace game
