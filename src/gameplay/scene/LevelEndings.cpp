// The ways in which a level ends: a win, a death, and leaving an Endless run.

#include "core/app/GameController.h"
#include "core/data/DataManager.h"
#include "core/events/EventDispatcher.h"
#include "core/system/RateRule.h"
#include "core/util/Saturating.h"
#include "gameplay/display/GameUI.h"
#include "gameplay/display/ProgessRewardEnless.h"
#include "gameplay/enemies/EnemyController.h"
#include "gameplay/levels/Level.h"
#include "gameplay/pickups/GamePool.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/scene/GamePlayController.h"
#include "gameplay/view/CameraController.h"
#include "home/offers/PackShowEndGameController.h"
#include "rewards/end_game/EndGameBox.h"
#include "rewards/quests/QuestDatabase.h"
#include "rewards/revive/ReplayBox.h"
#include "services/ads/InterstitialPacing.h"
#include "services/analytics/AnalyticsController.h"
#include "services/remote/Remote.h"

namespace game {
namespace {

constexpr Remote<bool> kRateReplacesInterstitial{"on_off_initial_when_rate_show", true};

bool IsMode(GameMode mode) { return GameController::Instance()->gameMode == mode; }

/// One past the last level means that all are done.
void AdvanceStoredLevel() {
    // Clamping before adding keeps the stored value from passing last + 1: with last at 30, level
    // 30 becomes 31, and 31 is cut to 30 and becomes 31 again.
    const auto advance = [](const Stored<int>& level, int last) { level.Set(std::min(level(), last) + 1); };
    if (IsMode(GameMode::Rescue)) {
        advance(DataManager::CurrentLevelRescue, DataManager::MaxLevelRescue);
    } else {
        advance(DataManager::CurrentLevel, DataManager::MaxLevel);
    }
}

// With the remote switch on, the rating check goes first and, if it returns true, takes the place
// of the interstitial; the flag below is then left as it was. With the switch off, the
// interstitial check comes first and the rating check follows regardless.
void CheckRateAndInterstitial(int levelPass) {
    const bool isRateFirst = kRateReplacesInterstitial();
    if (isRateFirst && RateRule::CheckShowRate(levelPass)) return;
    CheckShowInitial();
    GameController::isShowRateFinishLevelInFirstSeasonInDay = true;
    if (!isRateFirst) RateRule::CheckShowRate(levelPass);
}

}  // namespace

void GamePlayController::GameOver() {
    if (IsMode(GameMode::Endless)) {
        // The handle is kept so that a win or an exit can stop the routine before it offers a
        // revive.
        CheckGameOverEndless = StartRoutine(_GameOverEndless());
    } else {
        StartRoutine(_GameOver());
    }
}

void GamePlayController::RetryLevel() {
    gameScene->SetActive(true);
    ++numRespawned;
    playerController->RePlay();
    CallPlayerSpawn();
    // Steering works again from here, since the player ignores input unless the level is Playing.
    stateLevel = StateLevel::Playing;
    GamePool::Instance()->RemoveAllItemRetry();
    PostEvent(EventID::PLAYER_RESPAWN);
}

void GamePlayController::ExitEnless() {
    isExitEnless = true;
    // Stops a win or a death still running its course, so neither can change the level or offer a
    // revive after the exit.
    checkGameFinishRoutine.Stop();
    CheckGameOverEndless.Stop();
    playerController->StopMove();
    for (const auto& enemy : cache_listEnemies) {
        if (enemy && enemy->IsActive()) enemy->LeaveLevel();
    }
    EndGameBox::Setup()->Show();
}

void GamePlayController::CheckFinishGame() {
    bool isDone = false;
    if (IsMode(GameMode::Rescue)) {
        gameScene->SetTxtResuce(countRescueHostage);
        isDone = countRescueHostage >= countAllHostage;
    } else {
        const auto isDown = [](const auto& enemy) { return !enemy || !enemy->IsActive(); };
        // Counting afresh from the cached list means that repeated reports make no difference: a
        // guard counts once however often it is reported. With 5 guards, 2 gone and 1 inactive
        // give 3, and the level goes on until all 5 are down.
        countEnemyDie = static_cast<int>(std::ranges::count_if(cache_listEnemies, isDown));
        Log::Debug("===numEnemyDie {}", countEnemyDie);
        gameScene->SetTxtTarget(countEnemyDie);
        isDone = countEnemyDie == countAllEnemy;
    }
    if (!isDone || IsDecided()) return;

    // Set before the routine starts, so a further report in the meantime finds the level decided
    // and cannot start a second win.
    isFinishLevel = true;
    ReplayBox::Dismiss();
    checkGameFinishRoutine = StartRoutine(IsMode(GameMode::Endless) ? GameFinishEndless() : GameFinish());
}

Routine GamePlayController::GameFinish() {
    Log::Debug("========= GameFinish ========");
    if (playerController->isDie) co_await NextFrame();
    currentLevel->EndLevel();
    // Read before AdvanceStoredLevel runs, so that the pack and rating checks further down get the
    // number from before the advance.
    const int levelPlay = DataManager::CurrentLevel();
    AnalyticsController::LogLevelComplete(levelPlay, true, numRespawned);
    DataManager::NumPlayerDiedInLevel.Set(0);
    QuestDatabase::UpdateQuest(QuestEnum::Complete_X_Level, 1);
    co_await Seconds(IsMode(GameMode::Rescue) ? 1.5f : 2);

    isShowBoss = false;
    stateLevel = StateLevel::End;
    gameScene->SetActive(false);
    EndGameBox::Setup()->Show();
    if (playerController->Hp() >= playerController->maxHp) {
        QuestDatabase::UpdateQuest(QuestEnum::Finish_With_Full_Health, 1);
    }
    AdvanceStoredLevel();
    if (gameScene->packShowController) gameScene->packShowController->CheckShowPack(levelPlay);
    DataManager::IDPlayerTry = -1;
    CheckRateAndInterstitial(levelPlay);
    IsHasPlayed = true;
}

Routine GamePlayController::GameFinishEndless() {
    Log::Debug("========= GameFinishEndless ========");
    // A death just before the win is called off: its revive offer and die sequence stop, and
    // StartNextEndlessLevel stands the player up again.
    CheckGameOverEndless.Stop();
    playerController->StopDieSequence();
    currentLevel->EndLevel();
    gameScene->SetActive(true);
    gameScene->SetActiveEnless(true, progessRewardEnless->currentRank);
    progessRewardEnless->AddProcess(1);
    co_await Seconds(1);

    stateLevel = StateLevel::End;
    DataManager::IDPlayerTry = -1;
    IsHasPlayed = true;
    ++*DataManager::CountEndless;
    playerController->StopAllItem();
    playerController->StopMove();
    gameScene->ShowPanelFake({this, [] { CheckShowInitial(); }});
    co_await Seconds(GameUI::kFadeTime);

    currentLevel->GetObject().Remove();
    co_await Seconds(0.3f);

    // On failure isFinishLevel stays true, so no further win or revive offer can begin while the
    // scene is being left.
    if (!StartNextEndlessLevel()) co_return;
    co_await Seconds(0.15f);

    gameScene->HidePanelFake();
    stateLevel = StateLevel::Playing;
    GamePool::Instance()->RemoveAllItemRetry();
    isFinishLevel = false;
    playerController->StopTimeStartRePlaySequence();
}

bool GamePlayController::StartNextEndlessLevel() {
    cameraController->isInited = false;
    if (!SpawnLevel()) {
        StartRoutine(LeaveUnloadableLevel());
        return false;
    }
    InitLevel();
    if (playerController->isDie) playerController->RePlay();
    playerController->AppearPlayer(true);
    cameraController->Init();
    return true;
}

Routine GamePlayController::_GameOver() {
    CountDeath();
    AnalyticsController::LogLevelComplete(DataManager::CurrentLevel(), false, numRespawned);
    co_await Seconds(IsMode(GameMode::Rescue) ? 1 : 2);
    OfferRevive();
}

Routine GamePlayController::_GameOverEndless() {
    CountDeath();
    co_await Seconds(1);
    // The player may be on his feet again after the wait; an offer is made only if he is still
    // dead.
    if (playerController->isDie) OfferRevive();
}

void GamePlayController::CountDeath() {
    CallPlayerDie();
    // A death that began before the win is not counted, as the win has started the count of the next level.
    if (!isFinishLevel) DataManager::NumPlayerDiedInLevel.Set(SaturatingAdd(DataManager::NumPlayerDiedInLevel(), 1));
    // Pausing stops the steering until RetryLevel or the next Endless level sets Playing again.
    stateLevel = StateLevel::Pause;
    Log::Debug("========= GameOver ========");
}

void GamePlayController::OfferRevive() {
    // Catches a win, an exit or a declined revive that came during the callers' waits.
    if (IsDecided()) return;
    gameScene->SetActive(false);
    ReplayBox::Setup()->Show();
}

void GamePlayController::CallPlayerDie() {
    // Loops over a copy, as a guard may take itself off listEnemies while it is being told. Unlike
    // ActiveEnemies, this reaches inactive guards too.
    for (const auto& enemy : std::vector(listEnemies)) {
        if (enemy) enemy->ListenPlayerDie();
    }
}

void GamePlayController::CallPlayerSpawn() {
    for (const auto& enemy : ActiveEnemies()) enemy->MoveRandom();
}

}  // namespace game
