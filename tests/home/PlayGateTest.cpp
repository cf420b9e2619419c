/*
 * Checks what it takes to start a level: how energy refills and is spent, when home starts a level
 * by itself, and what the offer to try a character changes. The tests set the energy held and the
 * time the next unit is due, trigger a start or a refill, and compare the balance. A start costs 5
 * of at most 200, so a balance of 195 or 190 also tells how many starts were charged.
 */
#include "core/app/GameController.h"
#include "core/data/DataManager.h"
#include "core/loading/Context.h"
#include "core/time/Steadwick.h"
#include "gameplay/player/PlayerController.h"
#include "home/play/Energy.h"
#include "home/play/TryNewCharacter.h"
#include "home/screen/HomeController.h"
#include "support/TestGame.h"

using namespace game;
using namespace std::chrono_literals;

namespace {

/// Pushes the calendar and the offers out of reach, so that home is bare at any level.
const std::map<std::string, std::string> kNoOffers{{"level_start_show_daily_login", "999"}};

// AddEnergy takes a change, so the wanted value is turned into the difference from what is held.
void SetEnergy(int energy) { DataManager::AddEnergy(energy - DataManager::Energy(), false); }

}  // namespace

TEST(Energy, RefillsOneUnitAMinuteUpToTheMaximum) {
    struct Case {
        int held;
        std::chrono::seconds overdue;
        int expected;
    };
    TestGame game{{.save = kAtHome}};
    game.Until("MainHome");
    // A unit due in 5 s adds nothing yet. Once overdue, at least one is added, and beyond that one
    // for each whole minute: 30 s give 1, 150 s give 2 and 125 min give 125. A refill stops at 200
    // but leaves 230 as it is.
    for (const auto& [held, overdue, expected] : {Case{10, -5s, 10},
                                                  {10, 30s, 11},
                                                  {10, 150s, 12},
                                                  {10, 125min, 135},
                                                  {199, 30min, 200},
                                                  {230, 30min, 230},
                                                  {INT_MIN, 1min, INT_MIN + 1}}) {
        // Going through zero keeps the difference within int: INT_MIN minus the 230 held before
        // would overflow.
        SetEnergy(0);
        SetEnergy(held);
        DataManager::EnergySpawnLastTime.Set(Steadwick::Now() - overdue);
        Energy::Refill();
        // The second call must find nothing left to pay, so the first has to move the due time on.
        Energy::Refill();
        EXPECT_EQ(DataManager::Energy(), expected) << held << " held, " << overdue.count() << " s overdue";
    }
}

TEST(Energy, AnOldDueTimeRefundsNothingThatWasSpentFromFull) {
    TestGame game{{.save = kAtHome}};
    game.Until("MainHome");
    // At 200 or more nothing was refilling, so the old due time must not give back the 5 spent. At
    // 150 the ten overdue minutes do count: 150 + 10 - 5 = 155.
    for (const auto& [held, expected] : {std::pair{200, 195}, {203, 198}, {150, 155}}) {
        SetEnergy(held);
        DataManager::EnergySpawnLastTime.Set(Steadwick::Now() - 10min);
        Energy::Spend(5);
        Energy::Refill();
        EXPECT_EQ(DataManager::Energy(), expected) << held << " held";
    }
}

TEST(Energy, ComesBackWhileHomeIsShown) {
    TestGame game{{.save = AtHome({{"ENERGY", 35}})}};
    game.Until("MainHome");
    game.Wait(55);
    EXPECT_TRUE(game.Shows("35/200"));
    // 63 s in all, just past the minute at which a unit comes back.
    game.Wait(8);
    EXPECT_TRUE(game.Shows("36/200"));
}

TEST(PlayGate, ChargesOnceAndOnlyForAStart) {
    TestGame game{{.save = AtHome({{"ENERGY", 4}})}};
    game.Until("MainHome");
    game.Tap("btPlay");
    game.Until("InappBox");
    EXPECT_FALSE(Context::IsChangingScene());
    EXPECT_EQ(DataManager::Energy(), 4);

    SetEnergy(10);
    HomeController::Instance()->GotoPlay();
    // The second call comes while the scene is already changing, so it must neither charge nor
    // report again.
    HomeController::Instance()->GotoPlay();
    EXPECT_TRUE(Context::IsChangingScene());
    EXPECT_EQ(DataManager::Energy(), 5);
    EXPECT_EQ(game.Events("game_mode").size(), 1);
}

TEST(PlayGate, TheFirstLevelsStartByThemselvesHoweverHomeWasReached) {
    TestGame game{{.save = {{"CURRENT_LEVEL", 3}}}};
    game.Until("Games");
    EXPECT_EQ(DataManager::Energy(), 195);

    Context::FadeTo("MainHome");
    game.Until("Games");
    EXPECT_EQ(DataManager::Energy(), 190);

    SetEnergy(0);
    Context::FadeTo("MainHome");
    // Without energy the automatic start ends in the shop. Closing that must leave home usable
    // instead of trying again at once.
    game.Until("InappBox");
    game.Back();
    game.Tap("btSettings");
    EXPECT_EQ(DataManager::Energy(), 0);
}

TEST(PlayGate, TheTutorialIsFree) {
    // 1 energy is less than a start costs, so this would fail if the tutorial went through the
    // usual charge.
    TestGame game{{.save = {{"ENERGY", 1}}}};
    game.Until("Tutorial");
    EXPECT_TRUE(GameController::Instance()->isTutorial);
    EXPECT_EQ(DataManager::Energy(), 1);
}

TEST(PlayGate, ALevelThatCannotBeLoadedIsNotStartedAgain) {
    TestGame game{{.save = {{"CURRENT_LEVEL", 2}}, .assets = {{"templates/Levels/Level_2.xml", "<broken"}}}};
    game.Wait(10);
    EXPECT_TRUE(game.IsUp("MainHome"));
    // The failed start has cost 5. Another automatic attempt within the ten seconds would have
    // taken 5 more.
    EXPECT_EQ(DataManager::Energy(), 195);
}

TEST(PlayGate, HasOnlyANoticeAfterTheLastLevel) {
    TestGame game{{.save = {{"CURRENT_LEVEL", 101}}, .remote = kNoOffers}};
    game.Until("MainHome");
    game.Tap("btPlay");
    game.Until("ConfirmBox");
    EXPECT_TRUE(game.Shows("New Level is comming in next version"));
    EXPECT_EQ(DataManager::Energy(), 200);
}

TEST(TryOut, LeavingTheBoxInAnyWayStartsTheLevel) {
    for (const std::string way : {"tryBtn", "lateBtn", "closeBtn", "back"}) {
        SCOPED_TRACE(way);
        TestGame game{{.save = {{"CURRENT_LEVEL", 12}, {"CURRENT_ID_PLAYER", 2}}, .remote = kNoOffers}};
        game.Until("MainHome");
        game.Tap("btPlay");
        game.Until("TryPlayerBox");
        // Nothing is charged while the box is open; the cost falls due when it is left.
        EXPECT_EQ(DataManager::Energy(), 200);

        way == "back" ? game.Back() : game.Tap(way);
        EXPECT_TRUE(Context::IsChangingScene());
        EXPECT_EQ(DataManager::Energy(), 195);
        // -1 means no trial. The level then runs with the saved character, 2.
        EXPECT_EQ(*DataManager::IDPlayerTry, way == "tryBtn" ? 6 : -1);
        EXPECT_EQ(*PlayerController::PlayerId_InGame, way == "tryBtn" ? 6 : 2);
    }
}

TEST(TryOut, IsOfferedAtTheListedLevelsUntilThePackIsBought) {
    TestGame game{{.save = AtHome({{"levelShownStarterPack", 20}})}};
    game.Until("MainHome");
    EXPECT_EQ(HomeController::GetIDPlayerTry(12), 6);
    EXPECT_EQ(HomeController::GetIDPlayerTry(13), -1);
    // Level 20 is the one saved as the last at which the pack was shown.
    EXPECT_EQ(HomeController::GetIDPlayerTry(20), -1);
    DataManager::IsBoughtStarterPack.Set(true);
    EXPECT_EQ(HomeController::GetIDPlayerTry(12), -1);
}

TEST(TryOut, TheSecondBoxActsOnceAPressHoweverOftenItWasOpened) {
    TestGame game{{.save = kAtHome}};
    game.Until("MainHome");
    int tries = 0;
    const Referable opener{};
    // Opens and closes the box once before the action is set. If each Setup added another handler
    // to the button, a single press would run the action twice.
    TryNewCharacter::Setup()->Close();
    TryNewCharacter::Setup()->SetActionButtonTry({&opener, [&tries] { ++tries; }});
    game.Until("TryNewCharacter");
    game.Tap("btnTryNow");
    EXPECT_EQ(tries, 1);
}
