/*
 * Kills the player and then the guards, at four delays and in three modes, and checks that the
 * late win still counts. Each round builds a YardGame of its own on the same arena, sends the
 * drones out, brings the guards close and lets the fight start before anyone dies, so that attacks
 * can still be under way when the level ends.
 */
#include <fstream>
#include <sstream>

#include "engine/physics/Physics.h"
#include "gameplay/boosts/DroneController.h"
#include "gameplay/hostages/HostageController.h"
#include "support/YardGame.h"

using namespace game;

namespace {

/// Every level of the first group is the third boss's arena.
GameSetup AmongBombs() {
    std::ostringstream arena;
    arena << std::ifstream{AssetFolders::BesideProgram().sources.front() + "/levels/Levels/Level_30.tmx"}.rdbuf();
    GameSetup setup{.assets = {{"levels/Test/Arena.tmx", arena.str()}}};
    // Levels 1 to 20 become templates that only include Test/Arena, so a mode that loads one of
    // them gets this map.
    for (int level = 1; level <= 20; ++level) {
        setup.assets[fmt::format("templates/Levels/Level_{}.xml", level)] =
            R"(<template><include template="Test/Arena"/></template>)";
    }
    return setup;
}

}  // namespace

// Under the sanitizers this also shows that no bullet, bomb or drone outlives what it refers to.
TEST(WildEndings, ALastKillWithOrAfterTheDeathWinsInEveryMode) {
    for (const GameMode mode : {GameMode::Mission, GameMode::Endless, GameMode::Rescue}) {
        for (const double delay : {0.0, 0.5, 1.5, 3.5}) {
            SCOPED_TRACE(fmt::format("{} after {} s", EnumName(mode), delay));
            YardGame game{AmongBombs()};
            GamePlayController& scene = game.Enter(mode);
            game.Wait(0.5);
            scene.droneController->Init();
            for (const auto& enemy : scene.listEnemies) {
                Physics::Teleport(enemy->GetObject(), scene.playerController->Position() + Vec2{0, 2});
            }
            scene.CallDetectPlayer(scene.playerController->Position(), scene.playerController->Position());
            game.Wait(0.45);

            KillPlayer();
            game.Wait(delay);
            KillGuards();
            // Walks a copy, so the loop stays valid if a rescue changes listHostages.
            for (const auto& hostage : std::vector(scene.listHostages)) hostage->WasRescued();
            game.Wait(6);

            // Endless plays on without a popup. The other modes must show exactly one EndGameBox,
            // so the death may not add another box.
            if (mode == GameMode::Endless) {
                EXPECT_EQ(DataManager::BestLevelPassEnless(), 1);
                EXPECT_THAT(game.Popups(), testing::IsEmpty());
                EXPECT_EQ(scene.stateLevel, StateLevel::Playing);
            } else {
                EXPECT_THAT(game.Popups(), testing::ElementsAre("EndGameBox"));
            }
            EXPECT_EQ(Time::Scale(), 1);
        }
    }
}
