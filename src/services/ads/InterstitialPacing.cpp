/*
 * Decides after a game whether to ask GameController for an interstitial, from a win count kept
 * for each mode and the remote pacing values.
 */
#include "services/ads/InterstitialPacing.h"

#include "core/app/GameController.h"
#include "core/data/DataManager.h"
#include "services/remote/Remote.h"

namespace game {
namespace {

constexpr Remote<int> kLastSparedLevel{"level_start_show_initial", 5};
constexpr Remote<bool> kPaceByWins{"on_off_win_x_level_show_ads", true};
constexpr Remote<int> kWinsPerInterstitial{"x_level_win_show_ads", 2};
constexpr Remote<bool> kAlsoPaceByTime{"on_off_win_x_level_show_ads_on_time_out", true};

}  // namespace

void CheckShowInitial() {
    if (DataManager::CurrentLevel() <= kLastSparedLevel()) return;

    GameController& app = *GameController::Instance();
    if (kPaceByWins()) {
        const int wins = app.GetNumWinLevel(app.gameMode) + 1;
        const bool isDue = wins >= kWinsPerInterstitial();
        // The count restarts when an ad is due, whether or not one appears. At 2, the first win
        // stores 1 and the second stores 0.
        app.SetNumWinLevel(app.gameMode, isDue ? 0 : wins);
        if (isDue) return app.ShowInterstitial(true);
        if (!kAlsoPaceByTime()) return;
    }
    app.ShowInterstitial(false);
}

}  // namespace game
