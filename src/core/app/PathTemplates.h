/*
 * Names each popup's template in one place, so that code refers to a constant and not to a path.
 * The values are plain compile-time strings and nothing here checks that a template exists at the
 * path, so moving or renaming a template means changing its line here too. The list is sorted by
 * constant name, not by path.
 */
#pragma once

#include <string_view>

/// Where the popups' templates are.
namespace game::PathTemplates {

constexpr std::string_view BOOSTS_BOX = "UI/BoostsBox";
constexpr std::string_view BUY_STARTER_PACK = "UI/BuyStarterPack";
constexpr std::string_view CONFIRM_POPUP = "UI/ConfirmBox";
// Easily confused with NEW_DAILY_LOGIN and PANEL_DAILY_REWARD, which lead to templates of their
// own.
constexpr std::string_view DAILY_BOX = "UI/DailyLoginBox";
constexpr std::string_view END_GAME_BOX = "UI/EndGameBox";
constexpr std::string_view FEED_BACK_BOX = "UI/FeedbackBox";
// This one and LIST_LEVEL_TEST lie under Tests/ and not under UI/ like the rest.
constexpr std::string_view ITEM_LEVEL_LIST = "Tests/ItemLevelTest";
constexpr std::string_view LANGUAGE_BOX = "UI/LanguageBoxNew";
constexpr std::string_view LIST_LEVEL_TEST = "Tests/TestLevels";
constexpr std::string_view LOADING_BOX = "UI/LoadingBox";
constexpr std::string_view LUCKY_SPIN = "UI/LuckySpin";
constexpr std::string_view MODE_BOX = "UI/ModeBox";
constexpr std::string_view NEW_DAILY_LOGIN = "UI/New_DailyLogin";
constexpr std::string_view ONLINE_REWARD_BOX = "UI/OnlineRewardBox";
constexpr std::string_view OPEN_CHEST = "UI/OpenChest";
constexpr std::string_view PANEL_CONGRATULATION = "UI/Panel_Congratulation";
constexpr std::string_view PANEL_DAILY_REWARD = "UI/Panel_DailyReward";
constexpr std::string_view PANEL_MORE_HINT = "UI/Panel_MoreHint";
constexpr std::string_view PAUSE_BOX = "UI/PauseBox";
constexpr std::string_view POPUP_PREMIUM = "UI/Premium";
constexpr std::string_view POPUP_REWARD_BASE = "UI/PopupRewardBase";
constexpr std::string_view POPUP_WATCH_VIDEO = "UI/WatchVideo";
constexpr std::string_view QUIT_BOX = "UI/QuitBox";
constexpr std::string_view RATE_BOX = "UI/RateBox";
// The constant and its template share little of their names, so search for both when changing
// either.
constexpr std::string_view RECEVER_IAP = "UI/RewardIAPBox";
constexpr std::string_view REPLAY_BOX = "UI/ReplayBox";
constexpr std::string_view REWARDLUCKYBOX = "UI/RewardLuckyBox";
constexpr std::string_view REWARD_ACCUMULATE_BOX = "UI/RewardAccumulateBox";
constexpr std::string_view REWARD_CONFIRM = "UI/RewardConfirm";
constexpr std::string_view SETTING_BOX = "UI/SettingBox";
constexpr std::string_view SHOP_BOOSTS_BOX = "UI/ShopBoostsBox";
constexpr std::string_view SHOP_BOX = "UI/ShopBox";
// The one path with a further folder below UI/. BUY_STARTER_PACK is a different template.
constexpr std::string_view STATER_PACK_BOX = "UI/Pack/StaterPackBox";
constexpr std::string_view TRY_NEW_CHARACTER = "UI/TryNewCharacter";
constexpr std::string_view TRY_PLAYER_BOX = "UI/TryPlayerBox";
constexpr std::string_view UPDATE_NEW_VERSION_BOX = "UI/UpdateNewVersionBox";
constexpr std::string_view UPGRADE_PLAYER_BOX = "UI/UpgradePlayerBox";
constexpr std::string_view WAITING_BOX = "UI/WaitingBox";

}  // namespace game::PathTemplates
