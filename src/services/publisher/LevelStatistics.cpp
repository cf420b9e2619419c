/*
 * Keeps the per-level tallies of the Mission mode in the save, one stored value per level number,
 * and gathers them into the record for the play log. SaveDataLevelPlay takes in the end of a level
 * and, on a win, hands over to SetLevelWin, which derives the win rate from the give-up count. The
 * mode check sits in the functions that write and in the two count getters, while Read takes the
 * stored values directly.
 */
#include "services/publisher/LevelStatistics.h"

#include "core/app/GameController.h"
#include "core/data/DataManager.h"
#include "core/util/Saturating.h"
#include "services/remote/RemoteKeys.h"

namespace game::LevelStatistics {
namespace {

namespace keys = StringHelper::LocalSave;
using PerLevel = StoredFamily<Stored<int>>;

constexpr PerLevel kPlays{{keys::NUM_PLAY_LEVEL, 0, kFlushed}};
constexpr PerLevel kRespawns{{keys::NUM_RESPAWN, 0, kFlushed}};
constexpr PerLevel kWon{{"level_%_win", 0, kFlushed}};
constexpr PerLevel kGivenUp{{"level_%_lose", 0, kFlushed}};
constexpr StoredFamily<Stored<float>> kWinRate{{keys::WIN_RATE}};

// What was held at the last win.
PerLevel Coins() { return {{keys::COIN_LEVEL, kDefaultCoin()}}; }
// Built at each call, as the default is a remote setting that may change while the game runs.
PerLevel Gems() { return {{keys::GEM_LEVEL, kDefaultGem()}}; }
PerLevel Energy() { return {{keys::ENEGRY_LEVEL, kDefaultEnergy()}}; }

bool IsMission() { return GameController::Instance()->gameMode == GameMode::Mission; }

}  // namespace

void SaveDataLevelPlay(int level, bool isWin, int numRespawn) {
    if (!IsMission()) return;
    kPlays.Set(level, SaturatingAdd(kPlays(level), 1));
    kRespawns.Set(level, SaturatingAdd(kRespawns(level), numRespawn));
    if (!isWin) return;
    Coins().Set(level, DataManager::Coin());
    Gems().Set(level, DataManager::Gem());
    Energy().Set(level, DataManager::Energy());
    SetLevelWin(level, 1);
}

void SetLevelWin(int level, int val) {
    if (!IsMission()) return;
    kWon.Set(level, val);
    // With 3 give-ups the rate is 1 / (3 + 1) = 0.25, with none it is 1. Later give-ups show in it
    // only after another call here.
    kWinRate.Set(level, 1 / (static_cast<float>(getLevelLose(level)) + 1));
}

int getLevelWin(int level) { return IsMission() ? kWon(level) : 0; }

void SetLevelLose(int level, int val) {
    if (IsMission()) kGivenUp.Set(level, val);
}

int getLevelLose(int level) { return IsMission() ? std::max(kGivenUp(level), 0) : 0; }

void CountGiveUp(int level) { SetLevelLose(level, SaturatingAdd(getLevelLose(level), 1)); }

EventLevelData Read(int level) {
    // `time` is not set, so it keeps its default of 10.
    return {.id_level = level,
            .is_win = kWinRate(level),
            .num_respawn = kRespawns(level),
            .num_played = kPlays(level),
            .coin = Coins()(level),
            .gem = Gems()(level),
            .enegry = Energy()(level)};
}

}  // namespace game::LevelStatistics
