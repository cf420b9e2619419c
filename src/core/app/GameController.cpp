/*
 * Brings the game up in OnBegin and then keeps the state that scenes share. Start-up runs in a
 * fixed order: version stamp, services, rewards still owed from the last run, reminders, first-run
 * handling, and only then the home scene and the update check. After that OnFrame feeds two
 * real-time counters, one that spaces out interstitials and one for the online reward. Scenes call
 * StartLevel, PauseGame and ShowInterstitial on the surviving instance.
 */
#include "core/app/GameController.h"

#include "core/app/Config.h"
#include "core/app/DataContains.h"
#include "core/app/SetNotify.h"
#include "core/data/DataManager.h"
#include "core/loading/Context.h"
#include "core/time/Steadwick.h"
#include "core/time/TimeManager.h"
#include "engine/render/Screen.h"
#include "engine/routine/Timer.h"
#include "home/boosts/BoostsData.h"
#include "home/packs/IapController.h"
#include "rewards/accumulate/RewardAccumulateController.h"
#include "rewards/chests/OpenChestController.h"
#include "rewards/daily_gift/EffectController.h"
#include "rewards/daily_login/LoginCycle.h"
#include "rewards/effects/MoneyEffectController.h"
#include "rewards/end_game/EndGameBox.h"
#include "rewards/lucky_spin/LuckySpin.h"
#include "rewards/online/OnlineRewardController.h"
#include "services/ads/AdmobAds.h"
#include "services/analytics/AnalyticsController.h"
#include "services/remote/Remote.h"
#include "services/update/UpdateCheck.h"

namespace game {

REGISTER_COMPONENT(GameController);

namespace {

// The number beside each key is the value used when no remote one is present.
constexpr Remote<float> kSecondsBetweenInterstitials{"delay_show_initi_ads", 90};
constexpr Remote<int> kInterstitialClickCap{"CAPING_INTER_CLICK", 10};
constexpr Remote<int> kVideoClickCap{"CAPING_VIDEOREWARD_CLICK", 30};
constexpr Remote<int> kBannerClickCap{"CAPING_BANER_CLICK", 10};

// Counts from zero: 1 January gives 0 and 1 February gives 31.
std::chrono::days DayOfYear(DateTime date) {
    using namespace std::chrono;
    const local_days today = floor<days>(date);
    return today - local_days{year_month_day{today}.year() / January / 1};
}

}  // namespace

void GameController::Bind(Fields& fields) {
    fields.Link("admobAds", admobAds);
    fields.LinkOwn(analyticsController);
    fields.LinkOwn(dataContains);
    fields.LinkOwn(iapController);
    fields.LinkOwn(remoteConfigController);
    fields.Link("moneyEffectController", moneyEffectController);
    LinkTable(fields, "boostsData", boostsData);
    fields.Link("effectController", effectController);
    // SetNotify draws a random entry from this list, so an empty one is rejected here, while the
    // fields are bound.
    fields.Require("keyLocalize", keyLocalize);
    if (keyLocalize.empty()) fields.Fail("the reminders need at least one text");
}

void GameController::RemoveAds() {
    DataManager::RemoveAds.Set(1);
    admobAds->DestroyBanner();
}

// countdownAds counts up despite its name. With the default of 90, a call at 60 seconds returns at
// once and a call at 95 goes through. Every attempt sets the counter back to zero, immediate ones
// too, and whether an ad really appeared is not looked at. The delay is read on each call, unlike
// the click caps.
void GameController::ShowInterstitial(bool isShowImmediatly) {
    if (!isShowImmediatly && countdownAds < kSecondsBetweenInterstitials()) return;
    admobAds->ShowInterstitial();
    countdownAds = 0;
}

// Both must hold: the stored time of the last such offer lies on an earlier day, and the static
// flag has been raised.
bool GameController::IsShowRateSeasonFirstInDay() const {
    return TimeManager::IsPassTheDay(DataManager::LastTimeFirstSeason(), Steadwick::Now()) &&
           isShowRateFinishLevelInFirstSeasonInDay;
}

void GameController::StartLevel() {
    winGame = false;
    playerHealthCurrent = playerHealth;
    // The timer of the previous level has to stop first, or two timers would write timePlay in
    // turn.
    CountTimePlay.Stop();
    CountTimePlay = Timer::Every(1, {this, [this](int tick) { timePlay = static_cast<float>(tick); }});
}

// With the state at NONE, OnAppPause no longer stamps LastTimeOpenGame. The zero time scale does
// not hold up OnFrame, which counts unscaled time.
void GameController::PauseGame() {
    stateGame = StateGame::NONE;
    Time::SetScale(0);
}

void GameController::OnBegin() {
    // VersionCodeAll drops the last two digits of versionCode, so 2020102601 and 2020102602 both
    // give 20201026 and count as the same version. A higher one restamps TimeInstallGame, which
    // therefore holds the first start of the newest version and not just of the first install.
    if (DataManager::RememberCurrentVersion() < Config::VersionCodeAll) {
        DataManager::RememberCurrentVersion.Set(Config::VersionCodeAll);
        DataManager::TimeInstallGame.Set(Steadwick::Now());
    }
    Screen::Instance().neverSleep = true;
    InitControllers();
    // What the last run had opened and not yet handed over, when it ended without warning.
    RewardAccumulateController::KeepWhatIsOwed();
    OpenChestController::PayUnclaimed();
    OnlineRewardController::KeepWhatIsOwed();
    LoginCycle::KeepWhatIsOwed();
    LuckySpin::KeepWhatIsOwed();
    EndGameBox::KeepWhatIsOwed();
    SetNotify(keyLocalize);
    InitFirstGame();
    Context::LoadLevelAsyn(Context::SceneName::HOME_SCENE, false);
    GetDataUpdateVersion();
}

void GameController::OnFrame() {
    // Unscaled time keeps both counters running while PauseGame holds the scale at zero.
    countdownAds += Time::UnscaledDelta();
    TimeOnlineReward.Set(TimeOnlineReward() + Time::UnscaledDelta());
}

void GameController::OnAppPause(bool paused) {
    if (paused && stateGame == StateGame::PLAYING) DataManager::LastTimeOpenGame.Set(Steadwick::Now());
}

// Remote config is initialised before the caps are read. They are copied once, so a remote value
// that arrives later does not change them during this run.
void GameController::InitControllers() {
    analyticsController->Init();
    remoteConfigController->Init();
    capingInter = kInterstitialClickCap();
    capingVideoReward = kVideoClickCap();
    capingBaner = kBannerClickCap();
    admobAds->Init();
}

// The very first run only clears its flag; LastTimeOpenGame is looked at from the second run on.
void GameController::InitFirstGame() {
    if (DataManager::FirstTimePlayGame()) {
        DataManager::FirstTimePlayGame.Set(false);
    } else {
        ShowDailyReward();
    }
}

// The routine belongs to this component, which outlives the change to the home scene begun just
// before.
void GameController::GetDataUpdateVersion() {
    if (UpdateCheck::IsDue()) StartRoutine(UpdateCheck::GetDataUpdateVersionHandle());
}

// Only the days of the year are compared, so New Year's Day is not a later day.
void GameController::ShowDailyReward() {
    const DateTime now = Steadwick::Now();
    if (DayOfYear(now) > DayOfYear(DataManager::LastTimeOpenGame())) DataManager::LastTimeOpenGame.Set(now);
}

}  // namespace game
