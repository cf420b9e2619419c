/*
 * Plays the game through its own buttons, from the tutorial upwards, and checks saved progress,
 * the pace at which coins come in, and random input. PlayUpTo alternates a driven level with
 * PressOn, which taps through the screens between levels until the next one is being played.
 * OpenASafe and ClaimQuests serve the places where a fixed button name is not enough. A fatal
 * assertion leaves just the helper it stands in, so callers wrap these helpers in
 * ASSERT_NO_FATAL_FAILURE to stop as well.
 */
#include "core/app/DataContains.h"
#include "core/data/DataManager.h"
#include "drive/bot/Bot.h"
#include "drive/bot/Monkey.h"
#include "gameplay/scene/GamePlayController.h"
#include "home/characters/CoinUnlockPlayerDatabase.h"
#include "home/characters/DataPlayer.h"
#include "rewards/prize_box/PrizeBoxItem.h"
#include "rewards/quests/QuestDatabase.h"
#include "support/TestGame.h"

using namespace game;

namespace {

void ClaimQuests(TestGame& game) {
    const std::array slots{DataManager::QuestCurrent_0(), DataManager::QuestCurrent_1(), DataManager::QuestCurrent_2()};
    // Button names count from 1 and the array from 0, so btClaim#3 belongs to slots[2].
    for (int slot = 3; slot >= 1; --slot) {
        const Quest* quest = Tables().questDatabase->GetQuestByType(QuestEnum{slots[slot - 1]});
        if (quest && quest->IsQuestComplete()) game.Tap(fmt::format("btClaim#{}", slot));
    }
}

/// If the prize box is up.
void OpenASafe(TestGame& game) {
    std::vector<drive::Simulation::Target> safes = game.Targets();
    // Keeps the targets whose object carries a PrizeBoxItem. If none is left, nothing is tapped
    // and PressOn simply waits another step.
    std::erase_if(safes, [](const auto& target) { return !target.widget->GetObject().template Get<PrizeBoxItem>(); });
    if (!safes.empty()) game.TapScreen(Random::Pick(safes).point);
}

/// Does what a thrifty player would, until the next level is up: takes what is free, and turns down every offer.
void PressOn(TestGame& game) {
    const std::vector<std::string> waysOn{"claimFreeBtn", "claimBtn", "btnCollect", "btnNoAds",   "noThankBtn",
                                          "lateBtn",      "btnClose", "closeBtn",   "collectBtn", "btPlay"};
    for (int step = 0; step < 100; ++step) {
        game.Wait(1.5);
        game.CloseInterstitial();
        // The scene alone does not suffice, since it can be up before the level is in play.
        if (game.IsUp("Games") && GamePlayController::Instance()->stateLevel == StateLevel::Playing) return;

        const std::vector<std::string> buttons = game.Buttons();
        // The result is the earliest entry of waysOn that is on screen, so the list is an order of
        // preference: with claimBtn and noThankBtn both up, claimBtn is tapped. btPlay comes last
        // so that every other listed button goes first.
        const auto way = std::ranges::find_first_of(waysOn, buttons);
        if (way == waysOn.end()) {
            OpenASafe(game);
            continue;
        }
        if (*way == "btPlay") ClaimQuests(game);
        game.Tap(*way);
    }
    FAIL() << "stuck at " << testing::PrintToString(game.Buttons());
}

/// Up to the moment at which the end box of the level before `level` has appeared.
void PlayUpTo(TestGame& game, int level) {
    // The limit counts levels played, won or lost, so a level that keeps being lost ends the test
    // instead of looping. At level 0 there is nothing to press through yet. After the last win the
    // loop ends with the end box still open.
    for (int tries = 0; DataManager::CurrentLevel() < level; ++tries) {
        ASSERT_LT(tries, 30) << "level " << DataManager::CurrentLevel();
        if (DataManager::CurrentLevel() > 0) {
            ASSERT_NO_FATAL_FAILURE(PressOn(game));
        }
        game.Until(Play(game, drive::Temper::Careful).isWon ? "EndGameBox" : "ReplayBox");
    }
}

}  // namespace

TEST(MainRoad, LeadsFromAnEmptyFolderThroughTheTutorialAndNineLevels) {
    const TempFolder folder;
    int coins = 0;
    {
        // The block destroys the first game before the second one opens the same folder, which
        // outlives both.
        TestGame game{{.folder = &folder}};
        ASSERT_NO_FATAL_FAILURE(PlayUpTo(game, 10));
        coins = DataManager::Coin();
    }
    TestGame restarted{{.folder = &folder}};
    restarted.Until("MainHome");
    EXPECT_TRUE(restarted.Shows("Level 10"));
    EXPECT_GE(DataManager::Coin(), coins);
    EXPECT_GT(coins, 500);
}

TEST(Economy, WithoutVideosOrPacksTheFirstCharactersComeNearLevels8And20) {
    for (int seed = 1; seed <= 3; ++seed) {
        TestGame game{{.settings = {.seed = seed}}};
        game.Until("Tutorial");
        // With a tolerance of 3, CurrentLevel may be 7 to 13 at the first purchase and 19 to 25 at
        // the second.
        for (const int expected : {8, 20}) {
            const int price = *Tables().coinUnlockPlayerDatabase->GetCoinUnlockCurrent();
            while (DataManager::Coin() < price) {
                ASSERT_NO_FATAL_FAILURE(PlayUpTo(game, DataManager::CurrentLevel() + 1));
            }
            // The level whose reward has made up the sum lies before the one that has just been won.
            EXPECT_NEAR(DataManager::CurrentLevel() - 2, expected, 3) << "seed " << seed;
            // The purchase is made directly on the data, so the next round has to earn its price
            // from what is left.
            DataManager::AddCoin(-price, true);
            Tables().dataPlayer->lsPlayerCanUnlock().front()->Select();
        }
        EXPECT_THAT(game.Events("watch_video_game"), testing::IsEmpty());
    }
}

TEST(Monkey, BreaksNothingWhereverItStarts) {
    for (const int level : {0, 4, 9}) {
        TestGame game{{.save = {{"CURRENT_LEVEL", level}}}};
        RunMonkey(game, 240, level);
        EXPECT_FALSE(engine::Engine::Instance().IsQuitting()) << level;
    }
}
