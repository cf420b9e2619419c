#include "core/data/DataManager.h"
#include "drive/bot/Bot.h"
#include "drive/bot/Monkey.h"
#include "support/TestGame.h"

using namespace game;

namespace {

/// Does what a player in a hurry would, until the next level is up: takes each reward, and closes each offer.
void PressOn(TestGame& game) {
    for (int step = 0; step < 100; ++step) {
        game.CloseInterstitial();
        if (game.IsUp("Games") && std::ranges::count(game.Popups(), "EndGameBox") == 0) return;

        const std::vector<std::string> buttons = game.Buttons();
        const std::vector<std::string> waysOn{"btnClaim", "closeBtn", "lateBtn", "collectBtn", "btPlay"};
        const auto way = std::ranges::find_first_of(waysOn, buttons);
        if (way != waysOn.end()) {
            game.Tap(*way);
        } else if (!buttons.empty()) {
            game.Tap(buttons.front());
        }
        game.Wait(1.5);
    }
    FAIL() << "stuck at " << testing::PrintToString(game.Texts());
}

}  // namespace

TEST(MainRoad, LeadsFromAnEmptyFolderThroughTheTutorialAndNineLevels) {
    const TempFolder folder;
    int coins = 0;
    {
        TestGame game{{.folder = &folder}};
        for (int tries = 0;; ++tries) {
            ASSERT_LT(tries, 30) << "level " << DataManager::CurrentLevel();
            const bool isWon = Play(game, drive::Temper::Careful).isWon;
            game.Until(isWon ? "EndGameBox" : "ReplayBox");
            if (!isWon) game.Back();
            if (DataManager::CurrentLevel() == 10) break;
            ASSERT_NO_FATAL_FAILURE(PressOn(game));
        }
        coins = DataManager::Coin();
    }
    TestGame restarted{{.folder = &folder}};
    restarted.Until("MainHome");
    EXPECT_TRUE(restarted.Shows("Level 10"));
    EXPECT_EQ(DataManager::Coin(), coins);
    EXPECT_GT(coins, 900);
}

TEST(Monkey, BreaksNothingWhereverItStarts) {
    for (const int level : {0, 4, 9}) {
        TestGame game{{.save = {{"CURRENT_LEVEL", level}}}};
        RunMonkey(game, 240, level);
        EXPECT_FALSE(engine::Engine::Instance().IsQuitting()) << level;
    }
}
