#pragma once

#include <array>

#include "core/Singleton.h"
#include "core/data/Stored.h"
#include "core/data/StringHelper.h"
#include "core/types/GameMode.h"

namespace game {

class AdmobAds;
class AnalyticsController;
class DataContains;
class EffectController;
class IapController;
class MoneyEffectController;
class RemoteConfigController;
struct BoostsData;

enum class StateGame { NONE, PLAYING };

/// Starts the game up, and then holds what must outlive the scenes: the services, and what one scene tells the next.
class GameController : public Component, public Singleton<GameController> {
public:
    /// The real seconds played toward the online reward, counted in every scene.
    static constexpr Stored<float> TimeOnlineReward{StringHelper::TIME_ONLINED_REWARD};

    void Bind(Fields& fields) override;

    /// The wins since launch.
    int GetNumWinLevel(GameMode mode) const { return numWinLevel.at(static_cast<int>(mode)); }
    void SetNumWinLevel(GameMode mode, int num) { numWinLevel.at(static_cast<int>(mode)) = num; }

    void RemoveAds();
    /// Unless it is immediate, only when the last attempt is long enough ago.
    void ShowInterstitial(bool isShowImmediatly);

    /// Whether a level has been won, on a day without a rate offer of that kind so far.
    bool IsShowRateSeasonFirstInDay() const;

    void StartLevel();
    void PauseGame();

    static inline Static<bool> isShowRateFinishLevelInFirstSeasonInDay;

    Ref<AdmobAds> admobAds;
    Ref<AnalyticsController> analyticsController;
    Ref<DataContains> dataContains;
    Ref<RemoteConfigController> remoteConfigController;
    Ref<MoneyEffectController> moneyEffectController;
    Ref<IapController> iapController;
    Ref<EffectController> effectController;
    /// The boosts of Mission and Rescue.
    const BoostsData* boostsData = nullptr;

    GameMode gameMode = GameMode::Mission;
    bool isTutorial = false;
    /// Whether a level or the tutorial is up.
    bool isSceneGamePlay = false;

    /// The real seconds since launch or the last attempt at an interstitial.
    float countdownAds = 0;
    // The day's caps on clicks, read once at start-up.
    int capingInter = 0;
    int capingVideoReward = 0;
    int capingBaner = 0;

    StateGame stateGame = StateGame::NONE;
    int playerHealth = 3;
    int playerHealthCurrent = 0;
    bool winGame = false;
    float timePlay = 0;

protected:
    void OnCreate() override { LiveAcrossScenes(); }
    void OnBegin() override;
    void OnFrame() override;
    void OnAppPause(bool paused) override;

private:
    void InitControllers();
    void InitFirstGame();
    void GetDataUpdateVersion();
    void ShowDailyReward();

    std::vector<std::string> keyLocalize;
    std::array<int, 3> numWinLevel{};
    RoutineHandle CountTimePlay;
};

}  // namespace game
