/*
 * Sends events and user properties to Firebase and has the level statistics posted to the
 * publisher's server. Init starts both: a routine that waits for a connection and then posts the
 * user and the log, and the setup of Firebase, push messages and remote values. The event methods
 * go through Send, which drops events while firebaseInitialized is false, so callers need no check
 * of their own. The server log does not depend on that flag; it is built from what LevelStatistics
 * has saved and from the last level that the server confirmed.
 */
#include "services/analytics/AnalyticsController.h"

#include "core/app/Config.h"
#include "core/app/GameController.h"
#include "core/data/DataManager.h"
#include "core/system/FeedbackBox.h"
#include "engine/Engine.h"
#include "platform/Platform.h"
#include "services/publisher/API_PHP.h"
#include "services/publisher/LevelStatistics.h"
#include "services/remote/RemoteConfigController.h"

namespace game {

REGISTER_COMPONENT(AnalyticsController);

namespace {

using platform::DependencyStatus;

/// Keeps a save with an absurd level from stalling the game. What does not fit goes with the next log.
constexpr std::size_t kMaxLevelsPerLog = 1000;

// Kept outside the component because the static log methods read it without an instance.
Static<bool> firebaseInitialized;

void Send(std::string_view event, const std::vector<platform::EventParameter>& parameters = {}) {
    if (firebaseInitialized) Host().analytics.LogEvent(event, parameters);
}

template <class Enum>
std::string NameOf(Enum value) {
    return std::string{EnumName(value)};
}

void Trace(const std::string& line) { Log::Debug("{}", StringHelper::StringColor(line, ColorString::yellow)); }

void SendAmount(const std::string& event, int value, Reason reason) {
    // Traced under the same condition as the sending, so the debug log shows no amounts that were
    // dropped.
    if (firebaseInitialized) Trace(fmt::format("{} {} {}", event, value, EnumName(reason)));
    Send(event, {{"reason", NameOf(reason)}, {"value", value}});
}

bool IsMission() { return GameController::Instance()->gameMode == GameMode::Mission; }

}  // namespace

void AnalyticsController::Init() {
    // Comes before the early return, so the server gets its data even when Firebase was set up by
    // an earlier Init.
    StartRoutine(RetryInitAnalyticPHP());
    if (firebaseInitialized) return;
    InitializeFirebase();
    Host().push.Subscribe(Callback<const std::string&>{this, &AnalyticsController::OnTokenReceived});
    Host().analytics.SetUserProperty("fist_install_version", std::to_string(Config::VersionFirstInstall()));
    InitRemoteConfig();
}

void AnalyticsController::PostDataUser() {
    if (!IsPostDataUserSucess()) API_PHP::PosDataUser();
}

void AnalyticsController::LogToServer() {
    DataPostModel log{Sender::Current(), {}};
    std::vector<EventLevelData>& levels = log.Data_Time_Play;
    const std::string feedback = FeedbackBox::StoredFeedback();
    // The current level is not won yet, so the last won one is one below it. A current level of 0
    // or 1 gives 0, and no level is read.
    const int lastWon = std::max(DataManager::CurrentLevel(), 1) - 1;
    // With level 3 confirmed and 7 current, lastWon is 6 and levels 4, 5 and 6 are read, as the
    // increment comes before the read. The order must stay ascending, because PosDataEvent takes
    // the last entry as the highest level to confirm.
    for (int level = std::max(LastLevelWinPostSuccess(), 0); level < lastWon && levels.size() < kMaxLevelsPerLog;) {
        levels.push_back(LevelStatistics::Read(++level));
        // The one stored feedback text is repeated in each level's record.
        levels.back().feedback = feedback;
    }
    // Posted even without new levels; the log then carries the sender and an empty list.
    API_PHP::PosDataEvent(log);
}

void AnalyticsController::InitAnalyticPHP() {
    PostDataUser();
    LogToServer();
}

void AnalyticsController::LogAddCoin(int value, Reason reason) { SendAmount("buy_coin", value, reason); }
void AnalyticsController::LogSpentCoin(int value, Reason reason) { SendAmount("spent_coin", value, reason); }
void AnalyticsController::LogAddGem(int value, Reason reason) { SendAmount("buy_gem", value, reason); }
void AnalyticsController::LogSpentGem(int value, Reason reason) { SendAmount("spent_gem", value, reason); }
void AnalyticsController::LogAddEnergy(int value, Reason reason) { SendAmount("buy_energy", value, reason); }
void AnalyticsController::LogAddKnifeGreen(int value, Reason reason) { SendAmount("knifeGreenAdd", value, reason); }

void AnalyticsController::LogAddItemPlayer(TypeItem type, int value, Reason reason) {
    SendAmount("buy_ItemPlayer_" + NameOf(type), value, reason);
}

void AnalyticsController::LogActionClick(ActionClick actionClick) {
    // None stands for a click that is not to be counted.
    if (actionClick != ActionClick::None) Send("action_click_btn", {{"action", NameOf(actionClick)}});
}

void AnalyticsController::LogActionRate(int numRate) { Send("action_rate", {{"numRate", numRate}}); }

void AnalyticsController::LogWatchVideo(ActionWatchVideo action) {
    Send("watch_video_game", {{"actionWatch", NameOf(action)}});
}

void AnalyticsController::LogIAP(std::string_view shortID) {
    Trace(fmt::format("iap {}", shortID));
    Send("iap", {{"shortID", std::string{shortID}}});
}

void AnalyticsController::LogPlayMode(GameMode mode) { Send("game_mode", {{"mode", NameOf(mode)}}); }

void AnalyticsController::LogLevelComplete(int level, bool isWin, int respawn) {
    if (!IsMission()) return;
    // Saved whether or not analytics is ready, because LogToServer reads these statistics later.
    LevelStatistics::SaveDataLevelPlay(level, isWin, respawn);
    Send(LEVEL_COMPLETE, {{"LEVEL", level}, {"WIN", isWin ? 1 : 0}, {"RESPAWN", respawn}});
    // Every fifth level also gets an event of its own: level 10 sends LEVEL_COMPLETE and then
    // LEVEL_COMPLETE_10.
    if (level % 5 == 0) Send(fmt::format("{}_{}", LEVEL_COMPLETE, level));
}

void AnalyticsController::LogCurrentLevel(int level, bool isPass) {
    // A passed level 12 gives 12.PASS, a lost one 12.LOSE.
    if (IsMission()) SetUserProperty(LEVEL_PLAY, std::to_string(level) + (isPass ? ".PASS" : ".LOSE"));
}

void AnalyticsController::LogWinLevel(int level) { Send("end_level", {{"level", level}, {"win", 1}}); }

void AnalyticsController::LogTimePlayGame() {
    // Seconds are derived from the frame count: at 60 frames a second, 5400 frames would be 90.
    Send("time_play_game", {{"time", static_cast<double>(Time::FrameCount()) / Time::kFramesPerSecond}});
}

void AnalyticsController::LogTimePlayLevel(int level, float time) {
    Send("time_play_level", {{"level", level}, {"time", double{time}}});
}

void AnalyticsController::SetUserProperty(std::string_view name, std::string_view val) {
    if (firebaseInitialized) Host().analytics.SetUserProperty(name, val);
}

Routine AnalyticsController::RetryInitAnalyticPHP() {
    // By the next frame the remote values are in force, and the log's defaults come from those.
    co_await NextFrame();
    co_await Until([] { return Host().device.IsReachable(); });
    // The flag is read and set in one step, so if Init has started several routines on this
    // component, the first to get here posts and the others end.
    if (!std::exchange(isIniting, true)) InitAnalyticPHP();
}

void AnalyticsController::InitializeFirebase() {
    firebaseInitialized = Host().analytics.CheckDependencies() == DependencyStatus::Available;
    // Events are dropped until the repair calls OnDependenciesFixed, which checks again and sets
    // the flag by the new result.
    if (!firebaseInitialized) Host().analytics.FixDependencies(Action{this, &AnalyticsController::OnDependenciesFixed});
}

void AnalyticsController::OnDependenciesFixed() {
    const DependencyStatus dependencyStatus = Host().analytics.CheckDependencies();
    firebaseInitialized = dependencyStatus == DependencyStatus::Available;
    if (firebaseInitialized) {
        Log::Error("Firebase dependencies ok");
    } else {
        Log::Error("Could not resolve all Firebase dependencies: {}", EnumName(dependencyStatus));
    }
}

// Takes no argument although the subscription offers the token, so the token's value stays out of
// the log.
void AnalyticsController::OnTokenReceived() { Log::Debug("Received a registration token"); }

void AnalyticsController::OnMessageReceived(std::string_view sender) {
    Log::Debug("Received a new message from: {}", sender);
}

void AnalyticsController::InitRemoteConfig() {
    // The defaults are installed before the fetch starts, so these keys have values while it is
    // under way. Numbers and switches alike are given as text.
    RemoteConfigController::RemoteConfigFirebaseInit({
        {"level_show_reward_in_level", "8"},
        {"time_appear_reward_in_level", "3.5"},
        {"delay_show_reward_in_level", "210"},
        {"delay_show_reward_end_game", "3.5"},
        {"delay_show_initi_ads", "90"},
        {"level_show_reward_end_game", "5"},
        {"time_reload_banner", "180"},
        {"percent_3_lucky_box", "10"},
        {"percent_2_lucky_box", "45"},
        {"level_show_first_time_daily_reward", "3"},
        {"on_share_add_hint", "false"},
        {"time_delay_share_add_hint", "86400"},
        {"config_push_noti_offline", "24"},
        {"on_rate_low", "true"},
    });
    RemoteConfigController::FetchData();
}

}  // namespace game
