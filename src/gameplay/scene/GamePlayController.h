#pragma once

#include <map>
#include <optional>
#include <vector>

#include "core/Singleton.h"
#include "core/popups/BaseScenes.h"
#include "core/types/TypeItem.h"
#include "gameplay/levels/EndLessData.h"
#include "services/remote/DataLevelConfig.h"

namespace game {

class BoostsBox;
class BootsEnlessBox;
class CameraController;
class DroneController;
class EnemyController;
class GameUI;
class HostageController;
class Level;
class PlayerController;
class ProgessRewardEnless;

enum class StateLevel { Playing, Pause, End };

/// The root of the level scene: it sets a level up, keeps its counts, and runs what follows a win or a death.
class GamePlayController : public BaseScenes, public Singleton<GamePlayController> {
public:
    void Bind(Fields& fields) override;

    // Reports of the guards and hostages, which every guard gets to hear.
    void CallEnemyDie(Vec2 position, bool isKillPlayer);
    void CallRescueHostage(Vec2 position);
    void CallDetectPlayer(Vec2 alarmPosition, Vec2 playerPosition);

    void RewardKillEnemy(int id);
    void RewardRescueHostage(int id);
    void AddItemPlayerEat(TypeItem type, int amount);

    void GameOver();
    /// Revives the player where it fell.
    void RetryLevel();
    /// The player has turned the revive down: from now on the level cannot be won.
    void DeclineRevive() { hasDeclinedRevive = true; }
    void ExitEnless();
    /// Once the level is won or left, nothing more can hurt the player or count against him.
    bool IsOver() const { return isFinishLevel || isExitEnless; }

    /// Whether a level has been won since launch.
    static inline Static<bool> IsHasPlayed;
    static inline Static<bool> isShowBoss;
    /// Tells home that the last level could not be loaded, and is not to be started again unasked.
    static inline Static<bool> hasFailedToLoad;

    /// The Mission level being played; 0 in the other modes.
    int currentLevelValue = 0;
    Ref<Level> currentLevel;
    int countEnemyDie = 0;
    int countAllEnemy = 0;
    int countRescueHostage = 0;
    int countAllHostage = 0;
    /// The living guards and the waiting hostages. Each takes itself off its list.
    std::vector<Ref<EnemyController>> listEnemies;
    std::vector<Ref<HostageController>> listHostages;
    /// All that the level began with.
    std::vector<Ref<EnemyController>> cache_listEnemies;
    std::vector<Ref<HostageController>> cache_listHostages;

    Ref<GameUI> gameScene;
    Ref<CameraController> cameraController;
    Ref<PlayerController> playerController;
    Ref<ProgessRewardEnless> progessRewardEnless;

    Ref<DroneController> droneController;
    Ref<BoostsBox> boostBox;
    Ref<BootsEnlessBox> boostEnlessBox;
    /// The Endless levels begun without the boost box since it was last shown, and how many of them there are to be.
    int numShowBootEnless = 0;
    int numShowBootEnlessConfig = 0;

    int numRespawned = 0;
    /// What has been collected in this level, or in the whole of an Endless run.
    std::map<TypeItem, int> itemsPlayerEat;
    StateLevel stateLevel = StateLevel::Playing;
    std::optional<DataLevelConfigModel> dataCurrentLevelConfig;

protected:
    void OnCreate() override;
    void OnBegin() override;

private:
    // Setting up, and the reports: GamePlayController.cpp
    void InitMode();
    /// Each of these logs what it cannot load, and returns false.
    bool SpawnLevel();
    bool SpawnPlayer();
    /// Starts the level that has just been spawned, and takes its lists.
    void InitLevel();
    Routine LeaveUnloadableLevel();
    std::vector<Ref<EnemyController>> ActiveEnemies() const;
    void SpreadNoise(Vec2 position);

    // Winning, dying and leaving: LevelEndings.cpp
    /// Once the level is won or given up, there is no more winning or reviving.
    bool IsDecided() const { return isFinishLevel || isExitEnless || hasDeclinedRevive; }
    void CheckFinishGame();
    Routine GameFinish();
    Routine GameFinishEndless();
    bool StartNextEndlessLevel();
    Routine _GameOver();
    Routine _GameOverEndless();
    void CountDeath();
    void OfferRevive();
    void CallPlayerDie();
    void CallPlayerSpawn();

    EndLessData endlessData;
    RoutineHandle checkGameFinishRoutine;
    RoutineHandle CheckGameOverEndless;
    /// From the moment of a win; in Endless, until the next level is ready.
    bool isFinishLevel = false;
    bool isExitEnless = false;
    bool hasDeclinedRevive = false;
};

}  // namespace game
