/*
 * Turns the state of a running game and its frame times into JSON. StateReport asks the Driver for
 * what is on the screen and adds the player and enemies while a level is there; StatsReport boils
 * a list of costs down to a few figures. The JSON type is ordered, so keys come out in the order
 * in which they are set here.
 */
#include "drive/Reports.h"

#include <nlohmann/json.hpp>

#include "drive/Driver.h"
#include "drive/bot/Bot.h"
#include "engine/base/Enum.h"
#include "engine/scene/Scene.h"
#include "gameplay/enemies/EnemyController.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/scene/GamePlayController.h"

namespace drive {
namespace {

/// So that 0.1f is not printed as 0.10000000149.
double Rounded(double value) { return std::round(value * 1e4) / 1e4; }

void AddLevel(Json& report, const game::GamePlayController& level) {
    const engine::Vec2 player = level.playerController->Position();
    report["player"] = {
        {"x", Rounded(player.x)}, {"y", Rounded(player.y)}, {"hp", Rounded(level.playerController->Hp())}};
    report["level"] = engine::EnumName(level.stateLevel);
    if (level.currentLevel) report["targets"] = TargetsLeft();
    // Set before the loop so that a level without enemies reports an empty list and not a missing
    // key.
    report["enemies"] = Json::array();
    for (const auto& enemy : level.listEnemies) {
        // The list may hold null entries and inactive enemies; both are left out.
        if (!enemy || !enemy->IsActive()) continue;
        report["enemies"].push_back({{"kind", enemy->GetObject().name},
                                     {"x", Rounded(enemy->Position().x)},
                                     {"y", Rounded(enemy->Position().y)},
                                     {"state", engine::EnumName(enemy->curState)}});
    }
}

}  // namespace

Json StateReport(const Driver& driver) {
    Json report{{"scene", engine::Scene::Instance().Name()},
                {"popups", driver.Popups()},
                {"texts", driver.Texts()},
                {"buttons", driver.Buttons()},
                {"timeScale", Rounded(engine::Time::Scale())},
                {"ad", driver.Ad()}};
    const auto level = game::GamePlayController::Instance();
    // AddLevel uses the player without a test, so a level that has no player yet is reported
    // without its part.
    if (level && level->playerController) AddLevel(report, *level);
    return report;
}

Json StatsReport(std::vector<double> milliseconds) {
    std::ranges::sort(milliseconds);
    const auto percentile = [&](std::size_t percent) {
        // Takes the sample at the rank, rounded down, with no interpolation: of ten samples, 50
        // gives index 9 * 50 / 100 = 4, 99 gives 8 and 100 gives 9, the worst. An empty list gives
        // 0, and the test also keeps size() - 1 from wrapping around.
        return milliseconds.empty() ? 0 : Rounded(milliseconds[(milliseconds.size() - 1) * percent / 100]);
    };
    return {{"frames", milliseconds.size()},
            {"p50_ms", percentile(50)},
            {"p99_ms", percentile(99)},
            {"max_ms", percentile(100)}};
}

}  // namespace drive
