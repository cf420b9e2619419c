#pragma once

#include "core/Prelude.h"
#include "core/data/Stored.h"
#include "core/types/ActionClick.h"
#include "core/types/ActionWatchVideo.h"
#include "core/types/GameMode.h"
#include "core/types/Reason.h"
#include "core/types/TypeItem.h"

namespace game {

/// The game's one gateway to analytics and push messaging. Events are dropped, not queued, until the service is ready.
class AnalyticsController : public Component {
public:
    static constexpr std::string_view LEVEL_PLAY = "LEVEL_PLAY";
    static constexpr std::string_view LEVEL_COMPLETE = "LEVEL_COMPLETE";

    // What the publisher's server has confirmed.
    static constexpr StoredFlag IsPostDataUserSucess{"posted_data_user"};
    static constexpr Stored<int> LastLevelWinPostSuccess{"LastLevelWinPostSuccess"};

    /// Also reports to the publisher's server, installs the remote defaults and starts the fetch.
    void Init();

    /// Registers the device with the publisher's server, unless that has been confirmed.
    static void PostDataUser();
    /// Posts the statistics of the levels that have been won since the last confirmed log.
    static void LogToServer();
    static void InitAnalyticPHP();

    static void LogAddCoin(int value, Reason reason);
    static void LogSpentCoin(int value, Reason reason);
    static void LogAddGem(int value, Reason reason);
    static void LogSpentGem(int value, Reason reason);
    static void LogAddEnergy(int value, Reason reason);
    static void LogAddItemPlayer(TypeItem type, int value, Reason reason);
    static void LogAddKnifeGreen(int value, Reason reason);

    static void LogActionClick(ActionClick actionClick);
    static void LogActionRate(int numRate);
    static void LogWatchVideo(ActionWatchVideo action);
    static void LogIAP(std::string_view shortID);

    static void LogPlayMode(GameMode mode);
    /// Mission only.
    static void LogLevelComplete(int level, bool isWin, int respawn);
    /// Mission only.
    static void LogCurrentLevel(int level, bool isPass);
    static void LogWinLevel(int level);
    static void LogTimePlayGame();
    static void LogTimePlayLevel(int level, float time);

    static void SetUserProperty(std::string_view name, std::string_view val);

    /// A push message is only noted in the log.
    static void OnMessageReceived(std::string_view sender);

protected:
    void OnAppQuit() override { LogToServer(); }

private:
    Routine RetryInitAnalyticPHP();
    void InitializeFirebase();
    void OnDependenciesFixed();
    void OnTokenReceived();
    static void InitRemoteConfig();

    bool isIniting = false;
};

}  // namespace game
