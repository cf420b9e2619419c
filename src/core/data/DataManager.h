#pragma once

#include "core/data/Stored.h"
#include "core/data/StringHelper.h"
#include "core/types/Reason.h"
#include "engine/base/Static.h"

/// The player's progress and currencies.
namespace game::DataManager {

namespace keys = StringHelper;

constexpr int MaxLevel = 100;
constexpr int MaxLevelRescue = 50;

/// The levels passed in the running Endless run. Not saved.
inline engine::Static<int> CountEndless;
/// The character being tried out for one level, or -1. Not saved.
inline engine::Static<int> IDPlayerTry{-1};

// The currencies. These operations are the only way to change them, and `isUpdateUI` posts COIN_GEM_CHANGE.
// No sum overflows, and only energy can go below 0.

int Coin();
int Gem();
int Energy();
int GreenKnife();
int Hostage();
void AddCoin(int value, bool isUpdateUI);
void AddGem(int value, bool isUpdateUI);
void AddEnergy(int value, bool isUpdateUI);
void AddGreenKnife(int value, Reason reason);
void AddHostage(int value);

/// Where refilling stops; rewards may go beyond it.
int MaxEnergy();
int EnergyForPlay();
/// When the next unit of energy is due.
constexpr StoredDateText EnergySpawnLastTime{keys::ENERGY_SPAWN_LAST_TIME};

// Progress.

/// The next Mission level; 0 while the tutorial is due.
constexpr Stored<int> CurrentLevel{keys::CURRENT_LEVEL, 0, kFlushed};
constexpr Stored<int> CurrentLevelRescue{keys::CURRENT_LEVEL_RESCUE, 1, kFlushed};
constexpr Stored<int> CountEndlessZone{keys::COUNT_ENDLESS_ZONE, 0, kFlushed};
constexpr StoredCount BestLevelPassEnless{{keys::BEST_LEVEL_ENDLESS, 0, kFlushed}};
constexpr Stored<int> CurrentIDPlayer{keys::CURRENT_ID_PLAYER, 0, kFlushed};
constexpr Stored<int> CurrentLevelClaimGreenKnife_Hostage{keys::CURRENT_LEVEL_CLAIM_GREEN_KNIFE_HOSTAGE};
/// Deaths since the last won level.
constexpr Stored<int> NumPlayerDiedInLevel{keys::NUM_PLAYER_DIE_IN_LEVEL};

// The app.

constexpr StoredFlag FirstTimePlayGame{keys::FIRST_TIME_PLAY_GAME, true};
constexpr Stored<int> RememberCurrentVersion{"Remember_Current_Version", 0, kFlushed};
/// The first start of the current version.
constexpr StoredDate TimeInstallGame{keys::TIME_INSTALL_GAME};
constexpr StoredDate LastTimeOpenGame{keys::LAST_TIME_OPEN_GAME};
constexpr StoredFlag OnVibration{keys::ONOFF_VIBRATION, true, StoredFlag::IsOne, kFlushed};

// Rating.

constexpr StoredFlag IsRated_5_Star{keys::RATED_5_STAR};
constexpr StoredDate LastTimeShowRate{keys::LAST_TIME_SHOW_RATE};
constexpr StoredDate LastTimeRate4StarInDay{keys::LAST_RATE_4_STAR_IN_DAY};
constexpr StoredDate LastTimeFirstSeason{keys::LAST_TIME_FIRST_SEASON};

// Quests. A slot holds the quest's kind, or -1.

constexpr Stored<int> QuestCurrent_0{keys::QUEST_CURRENT_0, -1};
constexpr Stored<int> QuestCurrent_1{keys::QUEST_CURRENT_1, -1};
constexpr Stored<int> QuestCurrent_2{keys::QUEST_CURRENT_2, -1};

// The daily quest.

constexpr Stored<int> DailyQuestCurItemRequire{keys::DAILY_QUEST_CURRENT_ITEM_REQUIRE, -1};
constexpr StoredCount DailyQuestProgress{{keys::DAILY_QUEST_PROGRESS}};
constexpr StoredCount DailyQuestAmountRequire{{keys::DAILY_QUEST_AMOUNT_REQUIRE}};
constexpr Stored<std::string> DailyQuestListItemRequired{keys::DAILY_QUEST_LIST_ITEM_REQUIRED};
constexpr StoredDateText DailyQuestLastTime{keys::DAILY_QUEST_LAST_TIME};
constexpr StoredFamily<StoredFlag> IsDailyQuestChestClaimed{
    {keys::DAILY_QUEST_CHEST_CLAIMED, false, StoredFlag::IsPositive}};
constexpr StoredFamily<Stored<int>> DailyQuestAmountItemOpenChest{{keys::DAILY_QUEST_AMOUNT_ITEM_OPEN_CHEST}};
constexpr StoredFamily<Stored<int>> DailyQuestTimesOpenedChest{{keys::DAILY_QUEST_TIMES_OPENED_CHEST}};

// The prize box.

constexpr Stored<int> SumCurKey{keys::SUM_CUR_KEYS};
constexpr Stored<int> PrizeNumOpened{keys::PRIZE_NUM_OPENED};
constexpr Stored<int> LastLevelGotKey{keys::LAST_LEVEL_GOT_KEY};

// The daily login and the wheel.

constexpr StoredDateText DailyLoginLastReceived{keys::DAILY_LOGIN_LAST_RECEIVED};
constexpr Stored<int> DailyLoginTimesReceived{keys::DAILY_LOGIN_TIMES_RECEIVED};
constexpr Stored<int> DailyLoginSumChestOpened{keys::DAILY_LOGIN_SUM_CHEST_OPENED};
constexpr StoredDateText LuckySpinLastTimeFreeSpined{keys::LUCKY_SPIN_LAST_TIME_FREE_SPINED};
constexpr StoredDateText LuckySpinLastTimeWatchedAds{keys::LUCKY_SPIN_LAST_TIME_WATCHED_ADS};
constexpr Stored<int> LuckySpinSumSpinedAds{keys::LUCKY_SPIN_SUM_SPINED_ADS};
constexpr Stored<int> LuckySpinAccumulationSpin{keys::LUCKY_SPIN_ACCUMULATION};
/// 1 once the wheel needs no hand to point to it.
constexpr Stored<int> IsTutedWheel{"is_tuted_wheel"};
constexpr StoredDate LastTimeSpinLuckyAds{keys::LAST_TIME_SPIN_LUCKY_ADS};

// Packs.

constexpr StoredFlag IsBoughtStarterPack{keys::IS_BOUGHT_STARTER_PACK, false, StoredFlag::IsPositive};
constexpr Stored<int> LevelShownStarterPack{keys::LEVEL_SHOWN_STARTER_PACK};
constexpr StoredFlag IsBoughtPremium{keys::IS_BOUGHT_PREMIUM, false, StoredFlag::IsPositive};
constexpr StoredDateText PreminumLastTimeBought{keys::PREMIUM_LAST_TIME_BOUGHT};
constexpr StoredDateText PremiumLastTimeRevDailyGift{keys::PREMIUM_LAST_TIME_RECEIVE_DAILY_GIFT};
constexpr StoredDateText PremiumLastTimeShow{keys::PREMIUM_LAST_TIME_SHOW};

// Ads, and the home screen's video offer.

/// 1 once ads have been removed.
constexpr Stored<int> RemoveAds{keys::REMOVE_ADS, 0, kFlushed};
inline bool AreAdsRemoved() { return RemoveAds() == 1; }
constexpr StoredDateText LastimeShowIntialAds{keys::LAST_TIME_SHOW_INTIAL_ADS};
constexpr StoredDateText LastTimeShowPopupAds{keys::LAST_TIME_SHOW_POPUP_ADS};
constexpr StoredDateText TimeStartShowPopupAdsInDay{keys::TIME_START_SHOW_POPUP_ADS_IN_DAY};
constexpr StoredFlag IsFirstTimeShowPoupAdsInDay{keys::FIRST_TIME_SHOW_POPUP_ADS, false, StoredFlag::IsPositive};
int RemainPoupAdsInDay();
void SetRemainPoupAdsInDay(int value);

// The update notice.

/// A day ago, when it has never been shown.
DateTime LastTimeShowPopupUpdate();
void SetLastTimeShowPopupUpdate(DateTime value);
constexpr Stored<int> NewestVersionInStoreCache{"newest_version_in_store", 0, kFlushed};
constexpr StoredFlag IsDontShowAgain_PopupUpdate{"IsDontShowAgain_PopupUpdate"};
/// A version newer than any seen so far cancels the player's wish not to be told again.
bool IsDontShowAgainPopupUpdate(int NewVersion);

}  // namespace game::DataManager
