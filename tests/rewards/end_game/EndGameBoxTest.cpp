/*
 * Plays levels to their end and checks what the player is paid by the end box and by the prize and
 * accumulated-reward boxes around it. The tests start from AtLevel, whose small tables let a
 * balance be traced to its source: 100 coins are the level's, 7 a prize and 50 a gift. QuietLevel
 * presses buttons by name and lets time pass, and the balances are then read back through
 * DataManager. The kill and quit tests end the game in an inner scope and start it again, twice,
 * on the folder it saved to, so that a lost reward and one paid again both show in the balance.
 */
#include "core/app/DataContains.h"
#include "engine/audio/Mixer.h"
#include "gameplay/display/ProgessRewardEnless.h"
#include "gameplay/hostages/HostageController.h"
#include "home/characters/DataPlayer.h"
#include "rewards/QuietLevel.h"
#include "rewards/accumulate/RewardAccumulateController.h"
#include "rewards/end_game/LevelPayout.h"
#include "rewards/prize_box/PrizeBoxController.h"
#include "support/PlaysAs.h"

using namespace game;
using DataManager::Coin;
using DataManager::Gem;
using DataManager::SumCurKey;
using RewardAccumulateController::CurrentPercent;
using testing::ElementsAre;

namespace {

/// Every level pays 100 coins and 2 gems, a prize is 7 coins and a gift 50, and the player begins with nothing.
GameSetup AtLevel(int level, Save save = {}) {
    // insert leaves keys that are already there alone, so a value that a test passes in wins over
    // these defaults.
    save.insert({{"CURRENT_LEVEL", level}, {"COIN", 0}, {"GEM", 0}, {"ENERGY", 200}, {"frist_time_play_game", 0}});
    GameSetup setup{.save = save};
    // The doubled braces are fmt's escapes for literal ones; the lone {} takes the level, so the
    // table holds the one stage under test.
    setup.assets["tables/StageRewards.json"] =
        fmt::format(R"({{"lsStageReward": [{{"stage": {}, "coinReward": 100, "gemReward": 2}}]}})", level);
    setup.assets["tables/Gifts.json"] = R"({"rewards": [{"item": "Coin", "amount": 50, "weight": 1}]})";
    // At 1000000 to 1 the first draw is all but certain to be the character. Once it is given, the
    // coins are what remains, which the sums in the prize tests count on.
    setup.assets["tables/PrizeBox.json"] = R"({"spLockBox": "kit/card", "spUnlockBox": "kit/card", "listReward": [
        {"itemName": "Character", "weight": 1000000}, {"itemName": "Coin", "value": 7, "weight": 1}]})";
    return setup;
}

// The callers save three or more keys, so that collecting leads to the prize box; the second's
// wait lets it come up before a box is tapped.
void EnterPrizeBox(QuietLevel& game) {
    game.Win();
    game.Until("EndGameBox");
    game.Hammer("collectBtn");
    game.Wait(1);
}

// Numbers count from 1, so the nine boxes are listBox#1 to listBox#9.
void OpenPrize(QuietLevel& game, int number) { game.Tap(fmt::format("listBox#{}", number)); }

/// The key icons that are lit.
int KeysShown() {
    Object& box = Scene::Instance().Find<PrizeBoxController>()->GetObject();
    return std::ranges::count_if(std::array{"key1", "key2", "key3"},
                                 [&](const char* key) { return box.Find(key)->IsActive(); });
}

}  // namespace

TEST(EndGameBox, PaysOnceWhateverIsPressed) {
    QuietLevel game{AtLevel(6)};
    game.Win();
    game.Wait(4);
    // The back key must neither close the box nor collect: the video is still on offer after it,
    // and collecting is not offered yet.
    game.Back();
    EXPECT_THAT(game.Buttons(), ElementsAre("videoBtn"));
    EXPECT_TRUE(game.Shows("Level 6") && game.Shows("100") && game.Shows("25%"));

    game.Tap("videoBtn");
    game.SkipAd();
    // A skipped video does not double the reward, nor does it forfeit it: collecting afterwards
    // pays the plain 100 and 2.
    game.Hammer("collectBtn");
    game.Until("MainHome");
    EXPECT_EQ(Coin(), 100);
    EXPECT_EQ(Gem(), 2);
}

TEST(EndGameBox, SoundsTheWinAsItOpens) {
    QuietLevel game{AtLevel(6)};
    game.Win();
    // No wait stands between the win and this check, so a sound that started late would fail it.
    EXPECT_THAT(Mixer::Instance().Audible(),
                testing::AllOf(testing::Contains("sfxWin"), testing::Not(testing::Contains("winMusic"))));
}

TEST(EndGameBox, CollectingIsOfferedWithinAMinuteWhateverTheRemoteDelay) {
    // Extremes of int and float, and values that no timer can count down. nan is the sly one: it
    // compares false with everything, so a careless clamp lets it through.
    for (const std::string delay : {"2147483647", "3e38", "inf", "nan", "-5"}) {
        GameSetup setup = AtLevel(6);
        setup.remote["time_show_button_collect_win_popup"] = delay;
        QuietLevel game{setup};
        game.Win();
        game.Until("EndGameBox");
        game.Wait(61);
        EXPECT_TRUE(game.Offers("collectBtn")) << delay;
    }
}

TEST(EndGameBox, AVideoPaysDoubleAndLeadsHomePastThePrizeBox) {
    // Three keys are enough for the prize box after a plain collect, so finding all three unspent
    // at home shows that the video's way out went past it.
    QuietLevel game{AtLevel(4, {{"PRIZE_SUM_CUR_KEYS", 3}})};
    game.Win();
    game.Until("EndGameBox");
    game.Hammer("videoBtn");
    game.FinishAd();
    game.Until("MainHome");
    EXPECT_EQ(Coin(), 200);
    EXPECT_EQ(Gem(), 4);
    EXPECT_EQ(SumCurKey(), 3);
}

TEST(EndGameBox, TheFirstLevelsLeadIntoTheNextForOnePlaysEnergy) {
    QuietLevel game{AtLevel(2)};
    game.Win();
    // Read after the win, so that the difference below holds the cost of entering level 3 and
    // nothing that level 2 took.
    const int energy = DataManager::Energy();
    game.Until("EndGameBox");
    game.Hammer("collectBtn");
    game.Until("Games");
    EXPECT_EQ(LevelOnScreen().currentLevelValue, 3);
    EXPECT_EQ(DataManager::Energy(), energy - DataManager::EnergyForPlay());
}

TEST(EndGameBox, KeysAreStoredOnceEvenWhenItIsLeftWhileAppearing) {
    for (const bool quits : {false, true}) {
        // Declared outside the inner scope, because the folder has to outlive the first game and
        // serve the second.
        const TempFolder folder;
        GameSetup setup = AtLevel(4, {{"PRIZE_SUM_CUR_KEYS", 2}});
        setup.folder = &folder;
        {
            QuietLevel game{setup};
            LevelOnScreen().AddItemPlayerEat(TypeItem::Key, 1);
            game.Win();
            // When quitting, the scope ends straight after the win and the game is destroyed while
            // the box is still appearing. Otherwise collect is pressed 0.2 seconds in, and the
            // prize box opens on 2 + 1 = 3 keys.
            if (!quits) {
                game.Wait(0.2);
                game.Tap("collectBtn");
                game.Wait(1);
                EXPECT_TRUE(game.Offers("listBox"));
            }
        }
        const TestGame restarted{{.folder = &folder}};
        // Two saved keys and one picked up make 3; storing the pickup both on appearing and on
        // leaving would make 4.
        EXPECT_EQ(SumCurKey(), 3) << quits;
    }
}

TEST(EndGameBox, AKillOrAQuitBeforeCollectLosesNeitherTheRewardNorThePickupsAndPaysThemOnce) {
    struct Case {
        std::string moment;
        GameMode mode;
    };
    using Held = std::map<std::string, int>;
    // Reads the stored values anew at each call, so it describes whichever game is running at the
    // time.
    const auto held = [] {
        return Held{{"coins", Coin()},
                    {"gems", Gem()},
                    {"hostages", DataManager::Hostage()},
                    {"knives", DataManager::GreenKnife()},
                    {"keys", SumCurKey()},
                    {"gloves", DataManager::DailyQuestProgress()}};
    };
    for (const bool isKilled : {true, false}) {
        for (const Case& row : {Case{"appearing", GameMode::Mission},
                                {"shown", GameMode::Mission},
                                {"doubled", GameMode::Mission},
                                {"collected", GameMode::Mission},
                                {"appearing", GameMode::Rescue},
                                {"appearing", GameMode::Endless}}) {
            SCOPED_TRACE(fmt::format("{} {} {}", EnumName(row.mode), row.moment, isKilled ? "killed" : "quit"));
            // The game saves into the first folder up to and including its destruction; the second
            // receives a copy made while it still runs.
            const TempFolder quit;
            const TempFolder killed;
            // The key and the two gloves are the same in each mode, as they are picked up below
            // before the level ends. The zeros are replaced by what the mode pays.
            Held expected{{"coins", 0}, {"gems", 0}, {"hostages", 0}, {"knives", 0}, {"keys", 1}, {"gloves", 2}};
            {
                // A quest for gloves that began this morning.
                GameSetup setup = AtLevel(6, {{"LAST_TIME_DAILY_QUEST", "2027-03-01 08:00:00"},
                                              {"DAILY_QUEST_CUR_ITEM_REQUIRE", static_cast<int>(TypeItem::Glove)},
                                              {"DAILY_QUEST_AMOUNT_REQUIRE", 20}});
                setup.folder = &quit;
                QuietLevel game{setup, row.mode};
                GamePlayController& scene = LevelOnScreen();
                // An endless run pays nothing for 0 passed and 150 coins from 1 on, so the guards
                // have to fall and the run move on before it is left.
                if (row.mode == GameMode::Endless) {
                    KillGuards();
                    game.Wait(4);
                }
                scene.AddItemPlayerEat(TypeItem::Key, 1);
                scene.AddItemPlayerEat(TypeItem::Glove, 2);
                if (row.mode == GameMode::Mission) {
                    const int times = row.moment == "doubled" ? 2 : 1;
                    expected["coins"] = 100 * times;
                    expected["gems"] = 2 * times;
                    game.Win();
                } else if (row.mode == GameMode::Rescue) {
                    expected["coins"] = 100;
                    expected["hostages"] = scene.countAllHostage;
                    // Walks a copy, so that a hostage who leaves the list on being rescued cannot
                    // invalidate the iteration.
                    for (const auto& hostage : std::vector(scene.listHostages)) hostage->WasRescued();
                    game.Until("EndGameBox");
                } else {
                    expected["coins"] = 150;
                    expected["knives"] = ProgessRewardEnless::totalKinfeClaim;
                    scene.ExitEnless();
                    game.Frames(1);
                }
                if (row.moment == "shown") game.Wait(1);
                if (row.moment == "collected") {
                    game.Hammer("collectBtn");
                    game.Frames(1);
                }
                if (row.moment == "doubled") {
                    // The video has played out but is not closed, so the doubled 200 coins and 4
                    // gems must already be secured when the save is copied.
                    ASSERT_TRUE(game.PlayVideoOut("videoBtn"));
                }
                // Has to come before the scope closes: destroying the game is the quit, and a copy
                // taken after it would hold whatever quitting saves.
                game.CopySaveAsKilled(killed);
            }
            // The first start may have to pay what was still owed. The second catches a debt that
            // was paid but not struck off, which would turn 100 coins into 200.
            for (int start = 0; start < 2; ++start) {
                TestGame restarted{{.folder = isKilled ? &killed : &quit}};
                restarted.Frames(3);
                EXPECT_EQ(held(), expected);
                // Winning a mission moves level 6 on to 7, whereas a rescue or an endless run
                // leaves the level as it was.
                EXPECT_EQ(DataManager::CurrentLevel(), row.mode == GameMode::Mission ? 7 : 6);
            }
        }
    }
}

TEST(LevelPayout, FollowsTheMode) {
    TestGame game{AtLevel(4)};
    game.Until("MainHome");
    // The coins fit 150 * (1 + passed / 10) in whole numbers once anything is passed: 9 gives 150
    // * 1, 10 gives 150 * 2 and 25 gives 150 * 3.
    for (const auto& [passed, coins] : {std::pair{0, 0}, {1, 150}, {9, 150}, {10, 300}, {25, 450}}) {
        const int before = Coin();
        LevelPayout::ForEndless(passed, 3).Pay();
        EXPECT_EQ(Coin() - before, coins) << passed;
    }
    // Five payouts of 3 knives each: they do not grow with the count, and even the run with 0
    // passed brings them.
    EXPECT_EQ(DataManager::GreenKnife(), 15);

    const int before = Coin();
    // Doubling covers both parts of the payout: 100 coins become 200, and 4 hostages become 8.
    LevelPayout::ForRescue(4).Doubled().Pay();
    EXPECT_EQ(Coin() - before, 200);
    EXPECT_EQ(DataManager::Hostage(), 8);
}

TEST(PrizeBox, GivesTheCharacterOnceAndAKeyForEachOfThreeVideos) {
    QuietLevel game{AtLevel(4, {{"PRIZE_SUM_CUR_KEYS", 3}})};
    // Looked up before any box is opened, while the character can still be unlocked.
    const int character = Tables().dataPlayer->lsPrizePlayerCanUnlock().front()->ID;
    EnterPrizeBox(game);
    game.Hammer("listBox");
    EXPECT_EQ(DataManager::CurrentIDPlayer(), character);
    EXPECT_EQ(SumCurKey(), 2);
    // Two keys are left, so boxes 2 and 3 pay 7 each, while box 4 stays shut for want of a key and
    // is opened after a video below.
    for (const int number : {2, 3, 4}) OpenPrize(game, number);
    EXPECT_EQ(Coin(), 100 + 2 * 7);

    for (const int number : {4, 5, 6}) {
        game.Tap("btnAds");
        game.FinishAd();
        game.Wait(3);
        // While the key from the video is unspent, neither another video nor a way out is offered.
        EXPECT_FALSE(game.Offers("btnAds") || game.Offers("btnNoAds") || game.Offers("btnCollect"));
        EXPECT_EQ(KeysShown(), 1);
        OpenPrize(game, number);
        game.Wait(0.5);
        EXPECT_EQ(KeysShown(), 0);
    }
    game.Hammer("btnCollect");
    game.Until("MainHome");
    // Two coin prizes came from the player's own keys and three from videos; the sixth box opened
    // held the character.
    EXPECT_EQ(Coin(), 100 + 5 * 7);
    EXPECT_EQ(SumCurKey(), 0);

    game.Tap("btPlay");
    game.Until("Games");
    ExpectToPlayAs(character);
}

TEST(PrizeBox, EndsWithCollectWhenEveryBoxIsOpen) {
    // There are nine boxes, so with 11 keys two are left over. They must survive, and must not
    // keep the collect button from appearing.
    for (const int keys : {9, 11}) {
        QuietLevel game{AtLevel(4, {{"PRIZE_SUM_CUR_KEYS", keys}})};
        EnterPrizeBox(game);
        for (int number = 1; number <= 9; ++number) OpenPrize(game, number);
        game.Tap("btnCollect");
        game.Until("MainHome");
        EXPECT_EQ(SumCurKey(), keys - 9);
    }
}

TEST(RewardAccumulate, AFullBarGivesOneFreeGiftAndTwoForVideos) {
    // A win adds 25 to the bar, so 75 is the value from which one win fills it.
    QuietLevel game{AtLevel(4, {{"percent_reward_accumulate", 75.0}})};
    game.Win();
    game.Until("RewardAccumulateBox");
    game.Back();
    // The bar reads empty while its box is still open, and the back key has not closed the box, as
    // the claims below show.
    EXPECT_EQ(CurrentPercent(), 0);

    game.Hammer("claimFreeBtn");
    game.Hammer("claimBtn");
    EXPECT_EQ(Coin(), 50);
    for (int gift = 0; gift < 2; ++gift) {
        game.Wait(3);
        game.Tap("claimVideoBtn");
        game.FinishAd();
        game.Wait(3);
        game.Tap("watchVideoX2Btn");
        game.FinishAd();
    }
    game.Wait(2);
    // The free gift's 50 and two doubled gifts of 100. The level's own 100 is missing because the
    // end box beneath has not paid yet.
    EXPECT_EQ(Coin(), 250);
    EXPECT_THAT(game.Popups(), ElementsAre("EndGameBox"));
}

TEST(RewardAccumulate, ABarThatFillsWhileLeavingWaitsForTheNextWin) {
    QuietLevel game{AtLevel(4, {{"percent_reward_accumulate", 75.0}})};
    game.Win();
    // Late enough for the end box to take the press, yet before the bar's box opens over it.
    game.Wait(0.7);
    game.Tap("collectBtn");
    game.Until("MainHome");
    EXPECT_EQ(CurrentPercent(), 100);

    Context::FadeTo("Games");
    game.Until("Games");
    game.Win();
    // The full bar carried over, so this win brings up the box that the last one had no time for.
    EXPECT_THAT(game.Popups(), ElementsAre("EndGameBox", "RewardAccumulateBox"));
    game.Tap("noThankBtn");
    EXPECT_THAT(game.Popups(), ElementsAre("EndGameBox"));
}

TEST(RewardAccumulate, AKillOrAQuitLosesNeitherTheBoxNorAnOpenedGiftAndPaysThemOnce) {
    struct Case {
        std::string moment;
        float percent;
        int coins;
    };
    for (const bool isKilled : {true, false}) {
        // Ended with the box untouched, the bar is full again after a restart, so the gift is
        // still to come. Once a gift has been opened the bar stays at 0 and the coins are paid
        // instead.
        for (const Case& row : {Case{"box", 100, 0}, {"free gift", 0, 50}, {"doubled gift", 0, 100}}) {
            SCOPED_TRACE(row.moment + (isKilled ? " killed" : " quit"));
            const TempFolder quit;
            const TempFolder killed;
            {
                GameSetup setup = AtLevel(4, {{"percent_reward_accumulate", 75.0}});
                setup.folder = &quit;
                QuietLevel game{setup};
                game.Win();
                game.Until("RewardAccumulateBox");
                // The doubled case needs this step too, because the video doubles a gift that is
                // already open.
                if (row.moment != "box") game.Hammer("claimFreeBtn");
                if (row.moment == "doubled gift") {
                    ASSERT_TRUE(game.PlayVideoOut("watchVideoX2Btn"));
                }
                game.CopySaveAsKilled(killed);
            }
            for (int start = 0; start < 2; ++start) {
                TestGame restarted{{.folder = isKilled ? &killed : &quit}};
                restarted.Frames(3);
                EXPECT_EQ(CurrentPercent(), row.percent);
                // With the level's 100, which the end box under the bar's had not paid yet.
                EXPECT_EQ(Coin(), 100 + row.coins);
            }
        }
    }
}
