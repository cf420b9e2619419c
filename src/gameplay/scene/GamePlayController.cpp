/*
 * Sets the level scene up and takes in the reports of its guards and hostages. OnCreate publishes
 * the instance and reads the level's configuration; OnBegin then spawns level and player, and only
 * when both exist does it fill the lists and start them. Failure of either leads back home
 * instead. Deaths and rescues feed the counts, lead to the check for a win, and then spread as
 * noise to the active guards.
 */
#include "gameplay/scene/GamePlayController.h"

#include "core/app/DataContains.h"
#include "core/app/GameController.h"
#include "core/data/DataManager.h"
#include "core/loading/Context.h"
#include "core/util/Saturating.h"
#include "engine/assets/LoadError.h"
#include "gameplay/boosts/DroneController.h"
#include "gameplay/display/GameUI.h"
#include "gameplay/display/ProgessRewardEnless.h"
#include "gameplay/enemies/EnemyController.h"
#include "gameplay/hostages/DataHostage.h"
#include "gameplay/hostages/HostageController.h"
#include "gameplay/levels/Level.h"
#include "gameplay/levels/LevelPaths.h"
#include "gameplay/pickups/InitDropItem.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/view/CameraController.h"
#include "home/boosts/BoostsData.h"
#include "home/boosts/BootsEnlessBox.h"
#include "home/characters/DataPlayer.h"
#include "services/ads/AdmobAds.h"
#include "services/remote/Remote.h"

namespace game {
namespace {

constexpr Remote<int> kLevelsBetweenEndlessBoosts{"delay_level_show_boots_enless", 1};

// Turns a LoadError into a log line and an empty Ref, so callers need only test the result; other
// exceptions pass through.
template <class T>
Ref<T> TryCreate(const Template& source) {
    try {
        return source.Create<T>();
    } catch (const LoadError& error) {
        Log::Error("cannot load {}: {}", source.Path(), error.what());
        return {};
    }
}

}  // namespace

REGISTER_COMPONENT(GamePlayController);

void GamePlayController::Bind(Fields& fields) {
    fields.Link("gameScene", gameScene);
    fields.Link("cameraController", cameraController);
    fields.Link("progessRewardEnless", progessRewardEnless);
    fields.Link("droneController", droneController);
    fields.Link("boostBox", boostBox);
    fields.Link("boostEnlessBox", boostEnlessBox);
}

// The count raised here lasts only in Rescue mode; elsewhere CheckFinishGame overwrites it with a
// fresh count of the guards that are down.
void GamePlayController::CallEnemyDie(Vec2 position, bool isKillPlayer) {
    if (!isKillPlayer) ++countEnemyDie;
    CheckFinishGame();
    SpreadNoise(position);
}

void GamePlayController::CallRescueHostage(Vec2 position) {
    ++countRescueHostage;
    CheckFinishGame();
    SpreadNoise(position);
}

void GamePlayController::CallDetectPlayer(Vec2 alarmPosition, Vec2 playerPosition) {
    for (const auto& enemy : ActiveEnemies()) StartRoutine(enemy->ListenDetectPlayer(alarmPosition, playerPosition));
}

// An id without a row earns nothing.
void GamePlayController::RewardKillEnemy(int id) {
    if (const auto* row = Tables().dataEnemy->GetDataEnemy(id)) AddItemPlayerEat(TypeItem::Coin, row->coinKill);
}

void GamePlayController::RewardRescueHostage(int id) {
    if (const auto* row = Tables().dataHostage->GetDataHostage(id)) AddItemPlayerEat(TypeItem::Coin, row->coinRewards);
}

// With the X2_Exp boost in use the amount doubles, whatever its type: 15 coins are added as 30.
// Both steps saturate, so a large total stays at its limit instead of wrapping round.
void GamePlayController::AddItemPlayerEat(TypeItem type, int amount) {
    const BoostsItem* doubler = GameController::Instance()->boostsData->GetItemPlayer(TypeItem::X2_Exp);
    if (doubler && doubler->IsUse()) amount = SaturatingMultiply(amount, 2);
    itemsPlayerEat[type] = SaturatingAdd(itemsPlayerEat[type], amount);
}

void GamePlayController::OnCreate() {
    instance = this;
    const int level = DataManager::CurrentLevel();
    // True for levels 10 and 20; 30 is a multiple of 10 too but fails the upper bound.
    isShowBoss = level % 10 == 0 && level < 21;
    dataCurrentLevelConfig = RemoteConfigController::Instance()->dataLevel.GetDataConfig(level);
    GameController::Instance()->isSceneGamePlay = true;
    boostBox->SetInstance();
    boostEnlessBox->SetInstance();
    AdmobAds::Instance()->DestroyBanner();
}

// By now the scene's camera and pool are up, which the player and the guards ask for.
void GamePlayController::OnBegin() {
    BaseScenes::OnBegin();
    InitMode();
}

void GamePlayController::InitMode() {
    const GameMode mode = GameController::Instance()->gameMode;
    if (mode == GameMode::Mission) currentLevelValue = DataManager::CurrentLevel();
    if (mode == GameMode::Endless) {
        numShowBootEnlessConfig = kLevelsBetweenEndlessBoosts();
        endlessData.Init();
        progessRewardEnless->Init();
    }
    // The player is not spawned if the level fails, and nothing below may run without both, since
    // InitLevel and the Init calls use them unchecked.
    if (!SpawnLevel() || !SpawnPlayer()) {
        StartRoutine(LeaveUnloadableLevel());
        return;
    }
    InitLevel();
    playerController->Init();
    cameraController->Init();
    if (mode == GameMode::Rescue) HostageController::PointAtNextHostage();
}

bool GamePlayController::SpawnLevel() {
    const auto source = [this] {
        switch (GameController::Instance()->gameMode) {
            case GameMode::Endless: return LevelPaths::Endless(endlessData.GetLevel());
            case GameMode::Rescue: return LevelPaths::Rescue(DataManager::CurrentLevelRescue());
            default: return LevelPaths::Mission(DataManager::CurrentLevel());
        }
    };
    currentLevel = TryCreate<Level>(source());
    // The counts restart with each spawn, as an Endless run comes through here again for its next
    // level.
    countEnemyDie = 0;
    countRescueHostage = 0;
    return static_cast<bool>(currentLevel);
}

bool GamePlayController::SpawnPlayer() {
    const DataPlayerModle* character = Tables().dataPlayer->GetPlayerById(PlayerController::PlayerId_InGame);
    if (!character) {
        Log::Error("cannot load character {}: it is not in the table", *PlayerController::PlayerId_InGame);
        return false;
    }
    playerController = TryCreate<PlayerController>(Template{"Players/" + character->GameTemplateName()});
    return static_cast<bool>(playerController);
}

void GamePlayController::InitLevel() {
    currentLevel->Init(1);
    // Both lists start as equal copies. Guards leave the first as they go, while the cache keeps
    // its entries, which the win check counts.
    listEnemies = cache_listEnemies = currentLevel->listEnemies;
    listHostages = cache_listHostages = currentLevel->listHostages;
    countAllEnemy = static_cast<int>(listEnemies.size());
    countAllHostage = static_cast<int>(listHostages.size());
    gameScene->Init();
    InitDropItem(*currentLevel);
}

Routine GamePlayController::LeaveUnloadableLevel() {
    hasFailedToLoad = true;
    stateLevel = StateLevel::End;
    // A level is present here when it was the player that failed to load.
    if (currentLevel) currentLevel->GetObject().Remove();
    gameScene->SetActive(false);
    // Waits out a scene change still under way before asking for the next.
    co_await Until([] { return !Context::IsChangingScene(); });
    Context::FadeTo(Context::SceneName::HOME_SCENE);
}

// Returns a filtered copy, so a guard that takes itself off listEnemies during a caller's loop
// cannot upset that loop.
std::vector<Ref<EnemyController>> GamePlayController::ActiveEnemies() const {
    auto active = listEnemies;
    std::erase_if(active, [](const auto& enemy) { return !enemy || !enemy->IsActive(); });
    return active;
}

void GamePlayController::SpreadNoise(Vec2 position) {
    for (const auto& enemy : ActiveEnemies()) StartRoutine(enemy->ListenEnemyDie(position));
}

}  // namespace game
