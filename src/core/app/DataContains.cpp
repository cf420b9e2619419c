/*
 * Fills the table pointers of DataContains from the fields of its scene object, one LinkTable call
 * for each table. The header only forward-declares the table types, so their full definitions are
 * included here. After Bind the rest of the game reads the tables through Tables().
 */
#include "core/app/DataContains.h"

#include "core/tables/IconItemData.h"
#include "gameplay/enemies/DataEnemy.h"
#include "gameplay/hostages/DataHostage.h"
#include "home/boosts/BoostsData.h"
#include "home/characters/CoinUnlockPlayerDatabase.h"
#include "home/characters/DataPlayer.h"
#include "rewards/accumulate/RewardAccumulateData.h"
#include "rewards/daily_login/NewDailyLoginDataBase.h"
#include "rewards/daily_quest/DailyQuestDatabase.h"
#include "rewards/grant/ChestDatabase.h"
#include "rewards/grant/RewardLevelData.h"
#include "rewards/grant/StageRewardDatabase.h"
#include "rewards/lucky_spin/LuckySpinDataBase.h"
#include "rewards/online/OnlineRewardData.h"
#include "rewards/prize_box/PrizeBoxDataBase.h"
#include "rewards/quests/QuestDatabase.h"

namespace game {

REGISTER_COMPONENT(DataContains);

// Each string is the key under which the scene data names the table, so renaming one here means
// renaming it in the data as well. The member can be renamed freely.
void DataContains::Bind(Fields& fields) {
    LinkTable(fields, "dataPlayer", dataPlayer);
    // This table and the next share the type BoostsData and differ only by key, so the compiler
    // would not notice if the two were swapped.
    LinkTable(fields, "boostData", boostData);
    LinkTable(fields, "boostsEnlessData", boostsEnlessData);
    LinkTable(fields, "dataEnemy", dataEnemy);
    LinkTable(fields, "chestDatabase", chestDatabase);
    LinkTable(fields, "questDatabase", questDatabase);
    LinkTable(fields, "dailyQuestDatabase", dailyQuestDatabase);
    LinkTable(fields, "newDailyLoginDatabase", newDailyLoginDatabase);
    LinkTable(fields, "dataHostage", dataHostage);
    LinkTable(fields, "prizeBoxDatabase", prizeBoxDatabase);
    LinkTable(fields, "rewardAccumulateData", rewardAccumulateData);
    LinkTable(fields, "luckySpinDataBase", luckySpinDataBase);
    LinkTable(fields, "onlineRewardData", onlineRewardData);
    LinkTable(fields, "iconItemData", iconItemData);
    LinkTable(fields, "coinUnlockPlayerDatabase", coinUnlockPlayerDatabase);
    LinkTable(fields, "dataRewardLevels", dataRewardLevels);
    LinkTable(fields, "stageRewardDatabase", stageRewardDatabase);
}

}  // namespace game
