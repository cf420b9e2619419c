/*
 * Starts a game of its own on a scratch folder, goes to the home scene, and from there loads the
 * wanted map for the bot to play.
 */
#include "drive/bot/Trial.h"

#include <fstream>

#include "core/app/GameController.h"
#include "core/data/DataManager.h"
#include "drive/Driver.h"
#include "drive/ScratchFolder.h"

namespace drive {

using namespace game;

Outcome RunTrial(const std::string& folder, int level, Temper temper, std::uint64_t seed) {
    constexpr int kRestsAtHome = 4;
    const bool isRescue = folder == "RescueLevels";

    // Declared before the driver, so that the folder is destroyed only after the game that uses
    // it.
    const ScratchFolder data;
    if (folder == "LevelsOld") std::ofstream{data.path + "/remote.json"} << R"({"test_level_21_to_30_new": false})";
    Driver driver({.dataDir = data.path, .seed = seed}, AssetFolders::BesideProgram());
    // A fixed level holds until home is up; the wanted one is set only after that.
    DataManager::CurrentLevel.Set(kRestsAtHome);
    driver.Until("MainHome");

    (isRescue ? DataManager::CurrentLevelRescue : DataManager::CurrentLevel).Set(level);
    GameController::Instance()->gameMode = isRescue ? GameMode::Rescue : GameMode::Mission;
    Scene::Instance().Load("Games");
    return Play(driver, temper);
}

}  // namespace drive
