/*
 * Plays whole levels with a bot to show that the maps can be won and that the endless and rescue
 * modes pay out. The Campaign tests run each map on its own through RunTrial. The others drive the
 * real screens through Veteran: TapCard enters a mode, Clear wins levels and buys revives, and the
 * test then checks the save after the rewards are collected.
 */
#include "core/data/DataManager.h"
#include "drive/bot/Trial.h"
#include "engine/scene/Scene.h"
#include "gameplay/display/ProgessRewardEnless.h"
#include "support/TestGame.h"

using namespace game;
using drive::Temper;

namespace {

struct Stretch {
    const char* folder;
    int first;
};

/// In tens, so that they can be played side by side.
std::vector<Stretch> AllMaps() {
    // Each stretch stands for ten levels, so this one covers 21 to 30.
    std::vector<Stretch> stretches{{"LevelsOld", 21}};
    for (int first = 1; first <= DataManager::MaxLevel; first += 10) stretches.push_back({"Levels", first});
    for (int first = 1; first <= DataManager::MaxLevelRescue; first += 10) stretches.push_back({"RescueLevels", first});
    return stretches;
}

// GoogleTest finds this by its name and argument type, and prints a parameter as, say, "Levels11".
void PrintTo(const Stretch& stretch, std::ostream* out) { *out << stretch.folder << stretch.first; }

class Campaign : public testing::TestWithParam<Stretch> {};

/// A player with gems to spare, who has opened the mode popup. No offer gets in the way.
struct Veteran : TestGame {
    Veteran()
        : TestGame({.save = {{"CURRENT_LEVEL", 14}, {"GEM", 1'000'000}},
                    .remote = {{"level_start_show_daily_login", "1000"}}}) {
        Until("MainHome");
        Wait(1);
        while (!Popups().empty()) Tap("closeBtn");
        Tap("openSubMode");
    }

    void TapCard(const std::string& card) {
        Until("ModeBox");
        // The path goes through the card, because the button's own name does not tell which mode
        // it belongs to.
        const Object& button = *Scene::Instance().Root().Find(card + "/playBtn");
        TapScreen(button.Position());
    }

    /// Pays for as many revives as it takes.
    void Clear(int levels) {
        for (int cleared = 0; cleared < levels; ++cleared) {
            // The same temper from the same place would end in the same death.
            for (int deaths = 0; !Play(*this, deaths % 2 == 0 ? Temper::Careful : Temper::Reckless).isWon; ++deaths) {
                // A failed assertion leaves only Clear, so the calling test still goes on to its
                // own checks.
                ASSERT_LT(deaths, 50) << "after " << cleared << " levels";
                // A bomber's blast or the drone may yet clear the level for the dead.
                if (!RunUntil([this] { return IsUp("ReplayBox"); }, 4)) break;
                Tap("gemBtn");
                // Waits 0, 7, 14 and so on frames, so that each new attempt also starts at a
                // different moment.
                Frames(deaths * 7);
            }
        }
    }
};

}  // namespace

TEST_P(Campaign, TheCarefulBotWinsEveryMapWithinFiveSeeds) {
    const auto [folder, first] = GetParam();
    for (int level = first; level < first + 10; ++level) {
        bool isWon = false;
        // Stops at the first seed that wins, so later seeds cost time only on maps where the
        // earlier ones failed.
        for (int seed = 1; seed <= 5 && !isWon; ++seed) isWon = RunTrial(folder, level, Temper::Careful, seed).isWon;
        EXPECT_TRUE(isWon) << folder << " " << level;
    }
}

INSTANTIATE_TEST_SUITE_P(Maps, Campaign, testing::ValuesIn(AllMaps()));

TEST(EndlessRun, GoesThroughEveryGroupAndStartsOver) {
    Veteran game;
    game.TapCard("enlessBanner");
    game.Clear(97);
    game.Wait(1);
    EXPECT_GE(DataManager::BestLevelPassEnless(), 97);
}

TEST(EndlessRun, PaysItsTiersHoweverItIsLeft) {
    // Leaves the run once by the pause box and once by dying and turning the revive down. Each
    // round builds a new game from the same save.
    for (const bool byPauseBox : {true, false}) {
        Veteran game;
        game.TapCard("enlessBanner");
        game.Clear(10);
        if (byPauseBox) {
            game.Wait(1);
            game.Tap("pauseBtn");
            game.Tap("exitBtn");
        } else {
            // Goes on until a death brings up the revive box, which is asked about only after a
            // loss. A win, or a loss without the box, leads to another round of play.
            while (Play(game, Temper::Reckless).isWon || !game.RunUntil([&] { return game.IsUp("ReplayBox"); }, 4)) {
            }
            game.Tap("btnClose");
        }
        game.Until("EndGameBox");
        // Both values are read before the reward is collected, to compare the save against them
        // afterwards.
        const int knives = ProgessRewardEnless::totalKinfeClaim;
        const int coins = DataManager::Coin();
        game.Tap("collectBtn");
        game.Wait(1);

        EXPECT_GE(knives, 4) << byPauseBox;
        EXPECT_EQ(DataManager::GreenKnife(), knives) << byPauseBox;
        EXPECT_GT(DataManager::Coin(), coins) << byPauseBox;
    }
}

TEST(RescueLevel, IsWonAndPaid) {
    Veteran game;
    game.TapCard("hostageBanner");
    game.Clear(1);
    game.Until("EndGameBox");
    // Taken with the box already up, so the 100 coins below are what collecting adds.
    const int coins = DataManager::Coin();
    game.Tap("collectBtn");
    game.Wait(1);

    EXPECT_EQ(DataManager::Coin(), coins + 100);
    EXPECT_GT(DataManager::Hostage(), 0);
    EXPECT_EQ(DataManager::CurrentLevelRescue(), 2);
}
