/*
 * Starts the game from prepared saves and remote settings, and checks what home and its mode box
 * show and do. The home tests cover analytics, hint hands, the progress towards the next character
 * and quitting. The mode box tests cover which cards can be played, what they cost, the new best
 * mark and the hostage exchange. Most go through Bare, which keeps the daily login away, and
 * OpenModes, which needs home to be up before it can press the button.
 */
#include "core/app/DataContains.h"
#include "core/app/GameController.h"
#include "core/data/DataManager.h"
#include "core/events/EventDispatcher.h"
#include "core/loading/Context.h"
#include "home/modes/ModeBox.h"
#include "home/screen/CharacterProgress.h"
#include "support/TestGame.h"

using namespace game;
using testing::Contains;
using testing::Not;

namespace {

// The path must exist in the scene, since the result of Find is used without a check. A hidden
// object still counts as existing.
bool IsShown(std::string_view path) { return Scene::Instance().Root().Find(path)->IsActive(); }

/// A game that is at home with no popup in the way, whatever its level.
GameSetup Bare(Save save, std::map<std::string, std::string> remote = {}) {
    // emplace leaves a value that the caller has already given for this key.
    remote.emplace("level_start_show_daily_login", "999");
    return {.save = std::move(save), .remote = std::move(remote)};
}

void OpenModes(TestGame& game) {
    game.Until("MainHome");
    game.Tap("openSubMode");
    game.Until("ModeBox");
}

}  // namespace

TEST(HomeScene, ReportsOnlyTheTrackedButtonsToAnalytics) {
    // An empty action marks a button that must report nothing.
    const std::map<std::string, std::string> actions{{"btPlay", "Play"},     {"btSettings", "Settings"},
                                                     {"btEnergy", "Energy"}, {"btCoin", "Coin"},
                                                     {"btGem", "Gem"},       {"openSubMode", ""}};
    for (const auto& [button, action] : actions) {
        SCOPED_TRACE(button);
        TestGame game{Bare(kAtHome)};
        game.Until("MainHome");
        game.Tap(button);
        const std::vector<std::string> events = game.Events("action_click_btn");
        ASSERT_EQ(events.size(), action.empty() ? 0u : 1u);
        // Each also holds for an empty list, so the untracked button passes here; the size check
        // above is what decides its case.
        EXPECT_THAT(events, testing::Each(testing::HasSubstr(R"("action":")" + action)));
    }
}

TEST(HomeScene, PointsToWhatIsNew) {
    struct Case {
        Save save;
        std::vector<std::string> hands;
    };
    // Levels 12 and 13 carry the same flags, yet handTutSubMode returns at 13. That is the level
    // at which a second card becomes playable, as the ModeBox tests below show.
    const std::vector<Case> cases{
        {kAtHome, {"handPlayTut"}},
        {{{"CURRENT_LEVEL", 7}, {"COIN", 900}}, {"handUpgradePlayerTut"}},
        {{{"CURRENT_LEVEL", 10}}, {"handLuckyWheekTut", "handTutSubMode"}},
        {{{"CURRENT_LEVEL", 12}, {"is_tuted_wheel", 1}, {"Is_Tut_Play_Enless_MainHome", 1}}, {}},
        {{{"CURRENT_LEVEL", 13}, {"is_tuted_wheel", 1}, {"Is_Tut_Play_Enless_MainHome", 1}}, {"handTutSubMode"}},
    };
    for (const auto& [save, hands] : cases) {
        TestGame game{Bare(save)};
        game.Until("MainHome");
        std::vector<std::string> shown;
        // The order here is the order expected in the cases, because the two lists are compared
        // element by element.
        for (const char* hand : {"handPlayTut", "handUpgradePlayerTut", "handLuckyWheekTut", "handTutSubMode"}) {
            if (IsShown(hand)) shown.emplace_back(hand);
        }
        EXPECT_EQ(shown, hands) << "level " << DataManager::CurrentLevel();
    }
}

TEST(HomeScene, FollowsTheWayToTheNextCharacter) {
    TestGame game{{.save = AtHome({{"COIN", 450}, {"Green_Knife", 30}})}};
    game.Until("MainHome");
    game.Wait(1.1);
    const Ref<CharacterProgress> progress = Scene::Instance().Find<CharacterProgress>();
    EXPECT_TRUE(game.Shows("450/900"));
    EXPECT_EQ(progress->idTabPlayerUpgrade, TypeShopPlayer::KnifeGreen);

    // 450 + 500 = 950 coins pass the price of 900, so the target turns from the green knife to
    // coins at once, without waiting for the display to count up.
    DataManager::AddCoin(500, true);
    EXPECT_EQ(progress->idTabPlayerUpgrade, TypeShopPlayer::Coin);

    // The price changes while the coins are still counting.
    Tables().dataPlayer->GetPlayerById(1)->Select();
    PostEvent(EventID::SELECT_PLAYER);
    game.Wait(1.1);
    EXPECT_TRUE(game.Shows("950/2700"));
    EXPECT_TRUE(IsShown("tfPlayer/Rook"));
    EXPECT_FALSE(IsShown("tfPlayer/Kestrel"));

    // With every unlockable character unlocked there is no next one to save for, so the progress
    // display must go.
    for (const DataPlayerModle* character : Tables().dataPlayer->lsPlayerCanUnlock()) character->Unlock();
    PostEvent(EventID::SELECT_PLAYER);
    EXPECT_FALSE(IsShown("processObj"));
}

TEST(HomeScene, AsksBeforeQuitting) {
    TestGame game{{.save = kAtHome}};
    game.Until("MainHome");
    // The order matters: yesBtn must leave the game running, or the second round could not open
    // the box again.
    for (const std::string answer : {"yesBtn", "noBtn"}) {
        game.Back();
        game.Until("ConfirmBox");
        game.Tap(answer);
        EXPECT_EQ(Engine::Instance().IsQuitting(), answer == "noBtn") << "the second button is the one that reads Yes";
    }
}

TEST(ModeBox, OpensOnReturningFromAModeAndCountsANewBestOnce) {
    // The best level, 14, is above the remembered 9, which makes it a new best. Showing it once
    // must use that up, so the second opening still shows 14 but no mark.
    TestGame game{Bare({{"CURRENT_LEVEL", 10}, {"best_level_endless", 14}, {"remember_best_score_enless", 9}})};
    game.Until("MainHome");
    // Makes the coming arrival look like a return from Endless, which opens the box without a tap.
    GameController::Instance()->gameMode = GameMode::Endless;
    Context::FadeTo("MainHome");
    game.Until("ModeBox");
    game.Until("MainHome");
    EXPECT_TRUE(IsShown("newBestObj"));
    EXPECT_TRUE(game.Shows("14"));

    game.Back();
    OpenModes(game);
    EXPECT_FALSE(IsShown("newBestObj"));
    EXPECT_TRUE(game.Shows("14"));
}

TEST(ModeBox, CardsThatAreLockedOrInMaintenanceCannotBePlayed) {
    struct Case {
        int level;
        const char* maintenance;
        int playable;
        bool hasRescueHand;
    };
    // Level 9 opens no card, 10 opens one and 13 opens both. Maintenance at 13 takes one away
    // again, and the hand then points to the rescue card.
    for (const Case& c :
         {Case{9, "false", 0, false}, {10, "false", 1, false}, {13, "false", 2, false}, {13, "true", 1, true}}) {
        TestGame game{Bare({{"CURRENT_LEVEL", c.level}}, {{"maintain_enless_1", c.maintenance}})};
        OpenModes(game);
        EXPECT_EQ(std::ranges::count(game.Buttons(), "playBtn"), c.playable) << c.level;
        EXPECT_EQ(game.Shows("Unlocks at Level: 10"), c.level < 10);
        EXPECT_EQ(IsShown("hostageBanner/handTutPlay"), c.hasRescueHand) << c.level;
    }
}

// The press builds it, and the click only opens it. A press that slides off the button opens nothing.
TEST(ModeBox, IsBuiltClosedWhileItsButtonIsHeld) {
    using Kind = platform::InputEvent::Kind;
    TestGame game{Bare(AtHome({{"Language", "Spanish"}}))};
    game.Until("MainHome");
    const Vec2 button = Scene::Instance().Root().Find("openSubMode")->Position();
    const Vec2 away = Scene::Instance().Root().Find("btSettings")->Position();
    game.Send(Kind::PointerDown, button);
    game.Frames(3);
    game.Draw();
    // The box is already in the scene tree but does not yet count as an open popup.
    ASSERT_TRUE(Scene::Instance().Root().GetInChildren<ModeBox>());
    EXPECT_FALSE(game.IsUp("ModeBox"));
    // The pointer is released over another button, so neither the pressed button nor the one under
    // the release may open anything.
    game.Send(Kind::PointerMove, away);
    game.Send(Kind::PointerUp, away);
    game.Wait(1);
    EXPECT_THAT(game.Popups(), testing::IsEmpty());

    OpenModes(game);
    // The Spanish title shows that a box built ahead of its click is still translated.
    EXPECT_TRUE(game.Shows("Modos"));
}

TEST(ModeBox, ACardTakesItsOwnCost) {
    struct Case {
        const char* button;
        GameMode mode;
        int energy;
        int zone;
    };
    // From a full 200 energy, Rescue takes the 7 set remotely and leaves 193, while Endless takes
    // 5 and leaves 195. Only Endless sets the zone count back from 3 to 0.
    for (const Case& c : {Case{"playBtn#1", GameMode::Rescue, 193, 3}, {"playBtn#2", GameMode::Endless, 195, 0}}) {
        TestGame game{Bare({{"CURRENT_LEVEL", 13}, {"COUNT_ENDLESS_ZONE", 3}}, {{"enegry_hostage", "7"}})};
        OpenModes(game);
        game.Tap(c.button);
        EXPECT_TRUE(Context::IsChangingScene());
        EXPECT_EQ(GameController::Instance()->gameMode, c.mode);
        EXPECT_EQ(DataManager::Energy(), c.energy);
        EXPECT_EQ(DataManager::CountEndlessZone(), c.zone);
    }
}

TEST(ModeBox, ExchangesHostagesForGreenKnives) {
    TestGame game{Bare({{"CURRENT_LEVEL", 13}, {"Hostage", 41}})};
    OpenModes(game);
    game.Tap("claimBtn");
    game.Tap("claimBtn");
    game.Wait(0.5);
    // Two sets of 20 use up 40 of the 41 hostages and give 2 knives each. The 1 left over is too
    // few for another claim, so the button is gone.
    EXPECT_EQ(DataManager::GreenKnife(), 4);
    EXPECT_TRUE(game.Shows("1/20"));
    EXPECT_TRUE(game.Shows("4/30"));
    EXPECT_THAT(game.Buttons(), Not(Contains("claimBtn")));
}
