/*
 * Fixes the text under which saved values are stored, next to two scene names and helpers that
 * colour text. DataManager pairs many of these keys with a type, a fallback and a flush rule, and
 * Stored hands the key on to the preferences. Renaming a constant affects code alone, while
 * changing its quoted text makes existing saves read as absent, so the fallbacks return.
 */
#pragma once

#include <string>
#include <string_view>

namespace game {

// StringColor writes the enumerator's own spelling into the tag, so renaming one changes the
// resulting text.
enum class ColorString { yellow, green, red };

/// The names of the stored values. Saves depend on them, misspellings and all.
namespace StringHelper {

using Key = std::string_view;

constexpr Key BEST_LEVEL_ENDLESS = "best_level_endless";
// With no '%' in the key, a StoredFamily would glue the id to its end: id 3 gives BOOSTS_ITEM_3.
constexpr Key BOOSTS_ITEM = "BOOSTS_ITEM_";
constexpr Key BOOSTS_ITEM_USE = "BOOSTS_ITEM_USE_";
constexpr Key COIN = "COIN";
constexpr Key COUNT_ADS_PLAYER = "COUNT_ADS_PLAYER_";
constexpr Key COUNT_ENDLESS_ZONE = "COUNT_ENDLESS_ZONE";
constexpr Key CURRENT_ID_PLAYER = "CURRENT_ID_PLAYER";
constexpr Key CURRENT_ID_REWARD_ONLINE = "CURRENT_ID_REWARD_ONLINE";
// DataManager falls back to 0 here, which means the tutorial is due, but to 1 for the rescue
// level.
constexpr Key CURRENT_LEVEL = "CURRENT_LEVEL";
constexpr Key CURRENT_LEVEL_CLAIM_GREEN_KNIFE_HOSTAGE = "current_level_claim_green_knife_hostage";
constexpr Key CURRENT_LEVEL_RESCUE = "CURRENT_LEVEL_RESCUE";
constexpr Key DAILY_LOGIN_LAST_RECEIVED = "daily_login_last_received";
constexpr Key DAILY_LOGIN_SUM_CHEST_OPENED = "daily_login_sum_chest_opened";
constexpr Key DAILY_LOGIN_TIMES_RECEIVED = "daily_login_times_received";
// KeyOf puts the id in place of the '%', so id 2 gives DAILY_QUEST_AMOUNT_ITEM_OPEN_CHEST_2.
constexpr Key DAILY_QUEST_AMOUNT_ITEM_OPEN_CHEST = "DAILY_QUEST_AMOUNT_ITEM_OPEN_CHEST_%";
constexpr Key DAILY_QUEST_AMOUNT_REQUIRE = "DAILY_QUEST_AMOUNT_REQUIRE";
constexpr Key DAILY_QUEST_CHEST_CLAIMED = "DAILY_QUEST_CHEST_CLAIMED_%";
constexpr Key DAILY_QUEST_CURRENT_ITEM_REQUIRE = "DAILY_QUEST_CUR_ITEM_REQUIRE";
constexpr Key DAILY_QUEST_LAST_TIME = "LAST_TIME_DAILY_QUEST";
// The text does not mention the daily quest, so take care not to reuse it for another list.
constexpr Key DAILY_QUEST_LIST_ITEM_REQUIRED = "LIST_ITEM_REQUIRED";
constexpr Key DAILY_QUEST_PROGRESS = "DAILY_QUEST_PROGRESS";
constexpr Key DAILY_QUEST_TIMES_OPENED_CHEST = "DAILY_QUEST_TIME_OPENED_CHEST_%";
constexpr Key ENERGY = "ENERGY";
// Holds the time at which the next unit is due, not the time of the last one.
constexpr Key ENERGY_SPAWN_LAST_TIME = "ENERGY_SPAWN_LAST_TIME";
// Read with a fallback of true, so another spelling would make existing players look new.
constexpr Key FIRST_TIME_PLAY_GAME = "frist_time_play_game";
constexpr Key FIRST_TIME_SHOW_POPUP_ADS = "fist_time_show_popup_ads";
constexpr Key GEM = "GEM";
constexpr Key GREEN_KNIFE = "Green_Knife";
constexpr Key HOSTAGE = "Hostage";
// Read with IsPositive, so a stored number above 1 counts as bought too.
constexpr Key IS_BOUGHT_PREMIUM = "is_bought_premium";
constexpr Key IS_BOUGHT_STARTER_PACK = "is_bought_starter_pack";
constexpr Key LAST_LEVEL_GOT_KEY = "PRIZE_LAST_LEVEL_GOT_KEY";
constexpr Key LAST_RATE_4_STAR_IN_DAY = "last_rate_4_star_in_day";
constexpr Key LAST_TIME_FIRST_SEASON = "last_time_first_season";
constexpr Key LAST_TIME_OPEN_GAME = "LAST_TIME_OPEN_GAME";
constexpr Key LAST_TIME_SHOW_INTIAL_ADS = "last_time_intial_ads";
constexpr Key LAST_TIME_SHOW_POPUP_ADS = "last_time_show_popup_ads";
constexpr Key LAST_TIME_SHOW_RATE = "LAST_TIME_SHOW_RATE";
constexpr Key LAST_TIME_SPIN_LUCKY_ADS = "Last_Time_Spin_Lucky_Ads";
constexpr Key LEVEL_SHOWN_STARTER_PACK = "levelShownStarterPack";
constexpr Key LUCKY_SPIN_ACCUMULATION = "lucky_spin_accumulation";
constexpr Key LUCKY_SPIN_LAST_TIME_FREE_SPINED = "lucky_spin_last_time_spined";
constexpr Key LUCKY_SPIN_LAST_TIME_WATCHED_ADS = "lucky_spin_last_time_watched_ads";
constexpr Key LUCKY_SPIN_SUM_SPINED_ADS = "lucky_spin_sum_spined_ads";
constexpr Key NUM_PLAYER_DIE_IN_LEVEL = "Num_Player_Die_In_Level";
// Read with a fallback of true and the IsOne test: vibration is on while nothing is stored, and
// off for a stored 0 or 2.
constexpr Key ONOFF_VIBRATION = "ONOFF_VIBRATION";
constexpr Key PLAYER_STATE = "PLAYER_STATE_";
// The text does not mention premium, so a new purchase date must not take the same name.
constexpr Key PREMIUM_LAST_TIME_BOUGHT = "last_time_bought";
constexpr Key PREMIUM_LAST_TIME_RECEIVE_DAILY_GIFT = "last_time_recv_premium_daily_gift";
constexpr Key PREMIUM_LAST_TIME_SHOW = "premium_last_time_show";
constexpr Key PRIZE_NUM_OPENED = "PRIZE_NUM_OPENED";
// The three slots are separate keys, and each reads as -1 until it is written.
constexpr Key QUEST_CURRENT_0 = "QUEST_CURRENT_0";
constexpr Key QUEST_CURRENT_1 = "QUEST_CURRENT_1";
constexpr Key QUEST_CURRENT_2 = "QUEST_CURRENT_2";
constexpr Key QUEST_PROGRESS = "QUEST_PROGRESS_";
constexpr Key QUEST_REQUIREMENT = "QUEST_REQUIREMENT_";
constexpr Key RANDOM_AMOUNT_REQUIREMENT_DAILY_QUEST_CHILD = "RANDOM_AMOUNT_REQUIREMENT_DAILY_QUEST_CHILD_";
constexpr Key RANDOM_AMOUNT_REQUIREMENT_DAILY_QUEST_TOTAL = "RANDOM_AMOUNT_REQUIREMENT_DAILY_QUEST_TOTAL";
constexpr Key RATED_5_STAR = "rated_5_star";
constexpr Key REMAIN_POPUP_ADS_IN_DAY = "remain_popup_ads_in_day";
// AreAdsRemoved compares with exactly 1, so another number leaves the ads on.
constexpr Key REMOVE_ADS = "REMOVE_ADS";
constexpr Key SALE_IAP = "saleIAP";
constexpr Key SUM_CUR_KEYS = "PRIZE_SUM_CUR_KEYS";
// Read as a StoredDate, so merely reading it while absent stores a date under it.
constexpr Key TIME_INSTALL_GAME = "TIME_INSTALL_GAME";
constexpr Key TIME_LAST_SHOW_POPUP_UPDATE = "TIME_LAST_SHOW_POPUP_UPDATE";
constexpr Key TIME_ONLINED_REWARD = "time_onlined";
constexpr Key TIME_START_REWARD = "TIME_START_REWARD";
constexpr Key TIME_START_SHOW_POPUP_ADS_IN_DAY = "time_start_show_popup_ads_in_day";
constexpr Key VERSION_FIRST_INSTALL = "first_install_version";

// These two name scenes and are not save keys, although Key is the same type.
constexpr std::string_view SCENE_GAME = "Games";
constexpr std::string_view SCENE_MAIN = "MainHome";

/// The statistics of each level, and the last feedback.
namespace LocalSave {

constexpr Key WIN_RATE = "WIN_RATE";
constexpr Key NUM_PLAY_LEVEL = "NUM_PLAY";
constexpr Key NUM_RESPAWN = "NUM_RESPAWN";
constexpr Key COIN_LEVEL = "COIN_LEVEL";
constexpr Key GEM_LEVEL = "GEM_LEVEL";
constexpr Key ENEGRY_LEVEL = "ENEGRY_LEVEL";
constexpr Key FEED_BACK = "FEED_BACK";

}  // namespace LocalSave

/// The text between colour tags.
std::string StringColor(std::string_view str, ColorString color);
// The colour goes between quotes just as given, so a leading '#' must come from the caller.
std::string StringColorHexan(std::string_view str, std::string_view hexan);

}  // namespace StringHelper
}  // namespace game
