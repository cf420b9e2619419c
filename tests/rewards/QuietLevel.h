#pragma once

#include "core/app/GameController.h"
#include "core/data/DataManager.h"
#include "core/loading/Context.h"
#include "support/LevelMoves.h"
#include "support/TestGame.h"

/// A game that has just entered a level, with no boosts, offers or interstitials in the way.
class QuietLevel : public TestGame {
public:
    explicit QuietLevel(GameSetup setup, game::GameMode mode = game::GameMode::Mission)
        : TestGame(Quiet(std::move(setup))) {
        // On the first levels home is never up: it starts them by itself.
        RunUntil([] { return engine::Scene::Instance().Name() == "MainHome"; }, 30);
        Frames(2);
        game::GameController::Instance()->gameMode = mode;
        if (!game::Context::IsChangingScene()) game::Context::FadeTo("Games");
        Until("Games");
    }

    /// Runs until the end box has begun to appear.
    void Win() {
        KillGuards();
        EXPECT_TRUE(RunUntil([this] { return std::ranges::count(Popups(), "EndGameBox") > 0; }, 10));
    }

    bool Offers(const std::string& button) const { return std::ranges::count(Buttons(), button) > 0; }

    /// Waits for the widget in that field, and then hammers it.
    void Hammer(const std::string& name) {
        ASSERT_TRUE(RunUntil([&] { return Offers(name); }, 10)) << name;
        TestGame::Hammer(name);
    }

private:
    static GameSetup Quiet(GameSetup setup) {
        setup.save.insert({{"CURRENT_LEVEL", 4}, {"REMOVE_ADS", 1}, {"rated_5_star", 1}});
        setup.remote.insert({{"level_start_show_boots", "1000"},
                             {"level_start_show_daily_login", "1000"},
                             {"on_off_load_ads_in_start_loading", "true"}});
        // An Endless run may draw any level; these stand-ins keep it short.
        for (int level = 10; level <= game::DataManager::MaxLevel; ++level) {
            setup.assets[fmt::format("templates/Levels/Level_{}.xml", level)] =
                R"(<template><include template="Levels/Level_1"/></template>)";
        }
        return setup;
    }
};
