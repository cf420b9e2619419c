/*
 * Runs whole levels in the three modes, Mission, Endless and Rescue, and checks how they are won,
 * lost, left and saved. YardGame supplies a yard with two guards, and two hostages in Rescue;
 * Enter opens it in a mode and returns the scene's controller. KillGuards and KillPlayer then
 * bring about an ending, often after varied delays, because a win, a death and a level change each
 * take time and can overlap. Results are read from the popups and texts on screen, from the
 * controller and from DataManager, which holds the saved progress.
 */
#include <set>

#include "core/app/DataContains.h"
#include "core/app/GameController.h"
#include "core/data/DataManager.h"
#include "core/loading/Context.h"
#include "engine/physics/Physics.h"
#include "gameplay/display/ProgessRewardEnless.h"
#include "gameplay/enemies/EnemyController.h"
#include "gameplay/hostages/HostageController.h"
#include "gameplay/levels/Difficulty.h"
#include "gameplay/levels/Level.h"
#include "gameplay/levels/LevelPaths.h"
#include "gameplay/pickups/DropItem.h"
#include "gameplay/pickups/ItemDiamond.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/scene/GamePlayController.h"
#include "rewards/quests/QuestDatabase.h"
#include "support/LogCapture.h"
#include "support/YardGame.h"

using namespace game;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

int CoinsPerGuard() { return Tables().dataEnemy->GetDataEnemy(0)->coinKill; }

void PlacePlayer(Vec2 point) {
    // Goes through the controller's instance, so a level must have been entered first.
    Physics::Teleport(GamePlayController::Instance()->playerController->GetObject(), point);
}

}  // namespace

TEST(LevelScene, AWinOpensTheEndBoxAndAdvancesTheLevelUpToOnePastTheLast) {
    // Level 100 is the last, and winning it still moves the saved level on to 101.
    for (const auto& [level, next] : {std::pair{3, 4}, {100, 101}}) {
        YardGame game{{.save = {{"CURRENT_LEVEL", level}}}};
        GamePlayController& scene = game.Enter(GameMode::Mission);
        scene.listEnemies.front()->WasKilled();
        game.Wait(3);
        EXPECT_TRUE(game.Shows("1/2"));
        // One guard of two is down, so nothing may be saved yet.
        EXPECT_EQ(DataManager::CurrentLevel(), level);

        KillGuards();
        game.Wait(3);
        EXPECT_THAT(game.Popups(), Contains("EndGameBox"));
        EXPECT_EQ(DataManager::CurrentLevel(), next);
        EXPECT_EQ(scene.itemsPlayerEat[TypeItem::Coin], 2 * CoinsPerGuard());
    }
}

TEST(LevelScene, AWinBeatsADeathHoweverLateItComes) {
    for (const double delay : {0.0, 0.5, 2.0, 4.0}) {
        YardGame game;
        game.Enter(GameMode::Mission);
        KillPlayer();
        game.Wait(delay);
        KillGuards();
        // Looks every half second for 5 seconds, so that a replay box that opens late is caught as
        // well as one already there.
        for (int step = 0; step < 10; ++step) {
            game.Wait(0.5);
            EXPECT_THAT(game.Popups(), testing::Not(Contains("ReplayBox"))) << delay;
        }
        EXPECT_THAT(game.Popups(), ElementsAre("EndGameBox")) << delay;
        // The win also takes back the death, which would otherwise count against this level.
        EXPECT_EQ(DataManager::NumPlayerDiedInLevel(), 0) << delay;
    }
}

// Guards who are still up in Rescue keep shooting, and a bullet or a blast may come late in Mission.
TEST(LevelScene, AWonLevelCostsThePlayerNothingMore) {
    for (const GameMode mode : {GameMode::Mission, GameMode::Rescue}) {
        for (const double delay : {0.0, 1.0, 3.0}) {
            SCOPED_TRACE(fmt::format("{} after {} s", EnumName(mode), delay));
            YardGame game;
            GamePlayController& scene = game.Enter(mode);
            if (mode == GameMode::Rescue) {
                // Walks over a copy because a rescue takes the hostage off listHostages, which
                // would upset a loop over the list itself.
                for (const auto& hostage : std::vector(scene.listHostages)) hostage->WasRescued();
            } else {
                KillGuards();
            }
            game.Wait(delay);
            // Nothing of this death may remain: no dead player, no count and no second box,
            // whether it falls at once or after the end box has opened.
            KillPlayer();
            game.Wait(4);
            EXPECT_FALSE(scene.playerController->isDie);
            EXPECT_EQ(DataManager::NumPlayerDiedInLevel(), 0);
            EXPECT_THAT(game.Popups(), ElementsAre("EndGameBox"));
        }
    }
}

TEST(LevelScene, CannotBeWonAfterADeclinedRevive) {
    YardGame game;
    game.Enter(GameMode::Mission);
    KillPlayer();
    game.Until("ReplayBox");
    game.Tap("btnClose");
    game.Frames(2);
    // Too late: once the revive is declined the loss stands, whereas a win while the box is still
    // open would have beaten it. The level stays at 3 and the death is counted.
    KillGuards();
    game.Until("MainHome");
    EXPECT_EQ(DataManager::CurrentLevel(), 3);
    EXPECT_EQ(DataManager::NumPlayerDiedInLevel(), 1);
}

TEST(LevelScene, SpiltCoinsLieUntilTheReviveAndThenFlyBack) {
    YardGame game;
    GamePlayController& scene = game.Enter(GameMode::Mission);
    scene.AddItemPlayerEat(TypeItem::Coin, 30);
    KillPlayer();
    game.Until("ReplayBox");
    // Each coin spilt is an item of its own. They must still lie there while the box waits for an
    // answer.
    EXPECT_EQ(Scene::Instance().FindAll<ItemDiamond>().size(), 30u);

    game.Tap("gemBtn");
    game.Wait(2);
    EXPECT_THAT(Scene::Instance().FindAll<ItemDiamond>(), IsEmpty());
    // The coins are gone because the revive has fetched them; the level itself goes on and is not
    // loaded anew.
    EXPECT_EQ(scene.numRespawned, 1);
    EXPECT_TRUE(game.Shows("Level 3"));
}

TEST(LevelScene, WhatCannotBeLoadedIsNamedAndLeadsHome) {
    struct Case {
        int level;
        int character;
        const char* named;
    };
    // A level number of 555, a level 2 whose template is replaced by one with an empty x, and a
    // character 77. In each case the log has to name what failed, so that it can be found.
    for (const auto& [level, character, named] : {Case{555, 0, "Level_555"}, {2, 0, "Level_2"}, {3, 77, "77"}}) {
        YardGame game{
            {.save = {{"CURRENT_LEVEL", level}}, .assets = {{"templates/Levels/Level_2.xml", Yard("x=\"\"")}}}};
        const LogCapture log;
        // Set before the fade, as the scene reads it while it loads.
        PlayerController::PlayerId_InGame = character;
        Context::FadeTo("Games");
        game.Wait(3);
        EXPECT_TRUE(game.IsUp("MainHome"));
        EXPECT_TRUE(*GamePlayController::hasFailedToLoad);
        EXPECT_THAT(log.Lines(), Contains(HasSubstr(named)));
    }
}

TEST(LevelScene, OutsideARunTheExitOfThePauseBoxIsDimmedAndTheBackKeyContinues) {
    YardGame game;
    game.Enter(GameMode::Mission);
    game.Tap("pauseBtn");
    game.Until("PauseBox");
    // The caption is still drawn, but the button does not take taps, as only an endless run can be
    // ended.
    EXPECT_TRUE(game.Shows("End run"));
    EXPECT_THAT(game.Buttons(), Not(Contains("exitBtn")));
    // The box stops the clock, so closing it by the back key has to start it again.
    EXPECT_EQ(Time::Scale(), 0);
    game.Back();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_THAT(game.Popups(), IsEmpty());
}

TEST(LevelScene, RemoteSettingsChooseTheMapAndTheDamage) {
    YardGame game{{.remote = {{"test_level_21_to_30_new", "false"},
                              {"data_level_config_2", R"({"dataLevelConfig": [{"level": 3, "damage_coefficient": 1.5,
                                "damage_coefficient_down": 0.5, "num_max_player_die": 3}]})"}}}};
    // The switch covers levels 21 to 30: turned off, it sends 30 to the old maps and leaves 31
    // alone.
    EXPECT_EQ(LevelPaths::Mission(30).Path(), "LevelsOld/Level_30");
    EXPECT_EQ(LevelPaths::Mission(31).Path(), "Levels/Level_31");
    game.Enter(GameMode::Mission);
    // With num_max_player_die at 3, two deaths still give the coefficient of 1.5 and the third
    // brings it down to 0.5.
    DataManager::NumPlayerDiedInLevel.Set(2);
    EXPECT_EQ(DamageFactor(), 1.5f);
    DataManager::NumPlayerDiedInLevel.Set(3);
    EXPECT_EQ(DamageFactor(), 0.5f);
}

TEST(Pickups, TwoQuestItemsAndAKeyWhenOneIsDue) {
    using enum TypeItem;
    struct Case {
        GameMode mode;
        int level;
        int lastKey;
        int questItem;
        std::vector<TypeItem> shown;
    };
    const int candy = static_cast<int>(Candy);
    // A key comes at level 13 when the last was at 10, but not at 12, only two levels on, nor at 9
    // although none was found before. Endless gives none, and without a quest item, here -1, the
    // quest spots stay empty.
    for (const auto& [mode, level, lastKey, questItem, shown] : {
             Case{GameMode::Mission, 9, 0, candy, {Candy, Candy}},
             {GameMode::Mission, 13, 10, candy, {Candy, Candy, Key}},
             {GameMode::Mission, 12, 10, candy, {Candy, Candy}},
             {GameMode::Endless, 13, 10, candy, {Candy, Candy}},
             {GameMode::Mission, 3, 0, -1, {}},
         }) {
        YardGame game{{.save = {{"CURRENT_LEVEL", level}}}};
        // Both values are set before Enter, because the pickups are chosen while the level loads.
        DataManager::LastLevelGotKey.Set(lastKey);
        DataManager::DailyQuestCurItemRequire.Set(questItem);
        game.Enter(mode);
        std::vector<TypeItem> items;
        for (const auto& spot : Scene::Instance().FindAll<DropItem>()) items.push_back(spot->ItemName());
        // Compares the order too: the quest items come first, the key last.
        EXPECT_EQ(items, shown) << "level " << level;
    }
}

TEST(Endless, PlaysTheGroupsInTurnAndStartsOver) {
    EndLessData order;
    order.Init();
    std::set<int> firstGroup;
    for (int played = 1; played <= 100; ++played) {
        const int level = order.GetLevel();
        // Levels 1 to 20 form group 0, 21 to 40 group 1, and so on. The first 18 plays come from
        // group 0, since 18 / 19 is 0; play 19 opens group 1, and each later group lasts 19 plays.
        // Play 95 gives 95 / 19 % 5 = 0 and is back at the first.
        EXPECT_EQ((level - 1) / 20, played / 19 % 5) << played;
        if (played <= 18) firstGroup.insert(level);
    }
    // A set drops duplicates, so 18 entries mean that no level came up twice within the group.
    EXPECT_EQ(firstGroup.size(), 18u);
}

TEST(Endless, ChainsLevelsAndEarnsItsTiers) {
    struct Case {
        const char* tiers;
        int knives;
    };
    // An empty table, one with a single tier and one with a requirePass of 0 all lead to the same
    // 4 knives. The last table is used as given. Its 10 fit tiers that add up: 1 + 4 + 5 = 10
    // levels complete a round, and the eleventh earns the first tier's 5 once more.
    for (const auto& [tiers, knives] : {
             Case{"", 4},
             {R"({"data": [{"requirePass": 1, "numReward": 9}]})", 4},
             {R"({"data": [{"requirePass": 1}, {"requirePass": 0}, {"requirePass": 1}]})", 4},
             {R"({"data": [{"requirePass": 1, "numReward": 5}, {"requirePass": 4}, {"requirePass": 5}]})", 10},
         }) {
        YardGame game{{.remote = {{"reward_enless_data", tiers}}}};
        GamePlayController& scene = game.Enter(GameMode::Endless);
        for (int level = 0; level < 11; ++level) {
            KillGuards();
            // Leaves time for the next level to come up, or the following KillGuards would find no
            // new guards.
            game.Wait(2.5);
        }
        EXPECT_EQ(*ProgessRewardEnless::totalKinfeClaim, knives) << tiers;
        EXPECT_EQ(DataManager::BestLevelPassEnless(), 11);
        // Two guards in each of 11 levels make 22 payments.
        EXPECT_EQ(scene.itemsPlayerEat[TypeItem::Coin], 22 * CoinsPerGuard());
        // Each level has to be removed when the next one comes, so only one may be left.
        EXPECT_EQ(Scene::Instance().FindAll<Level>().size(), 1u);
        EXPECT_THAT(game.Texts(), Contains(HasSubstr("Round")));
    }
}

TEST(Endless, TheResetButtonStartsTheRunOver) {
    YardGame game;
    game.Enter(GameMode::Endless);
    KillGuards();
    game.Wait(2.5);
    // Makes sure that there is progress to lose before the button is pressed.
    ASSERT_EQ(*ProgessRewardEnless::currentPassTotal, 1);
    game.Tap("resetBtn");
    game.Wait(3);
    EXPECT_EQ(*ProgessRewardEnless::currentPassTotal, 0);
    EXPECT_TRUE(game.Shows("2/2"));
}

TEST(Endless, AClearedLevelRevivesThePlayerWhoDiedInIt) {
    // The sign gives the order: below zero the guards die first and the player follows after that
    // many seconds, above zero it is the other way round. In both orders the run has to go on with
    // the player alive, in a fresh level with both guards up.
    for (const double delay : {-1.2, -0.3, 0.5, 1.5, 3.0}) {
        YardGame game;
        GamePlayController& scene = game.Enter(GameMode::Endless);
        (delay < 0 ? KillGuards : KillPlayer)();
        game.Wait(std::abs(delay));
        (delay < 0 ? KillPlayer : KillGuards)();
        game.Wait(5);
        EXPECT_THAT(game.Popups(), IsEmpty()) << delay;
        EXPECT_TRUE(scene.playerController->IsActive() && !scene.playerController->isDie) << delay;
        EXPECT_EQ(scene.stateLevel, StateLevel::Playing) << delay;
        EXPECT_TRUE(game.Shows("2/2")) << delay;
    }
}

TEST(Endless, LeavingStopsALevelChangeOrADeathUnderWay) {
    // The delays fall early and late in a level change and in a death, so leaving has to stop each
    // of them at two stages.
    for (const auto& [act, delay] :
         {std::pair{&KillGuards, 0.5}, {&KillGuards, 1.4}, {&KillPlayer, 0.3}, {&KillPlayer, 1.5}}) {
        YardGame game;
        GamePlayController& scene = game.Enter(GameMode::Endless);
        act();
        game.Wait(delay);
        game.Tap("pauseBtn");
        game.Tap("exitBtn");
        game.Wait(5);
        EXPECT_THAT(game.Popups(), ElementsAre("EndGameBox")) << delay;
        EXPECT_THAT(scene.listEnemies, IsEmpty()) << delay;
        // The pause box had stopped the clock, and leaving has to start it again.
        EXPECT_EQ(Time::Scale(), 1);
    }
}

TEST(Endless, LeavingTheRunKillsNobody) {
    const int killQuest = static_cast<int>(QuestEnum::Kill_X_Enemy);
    // The requirement of 9 is more than the kills possible here, so the progress shows their exact
    // number.
    YardGame game{{.save = {{"QUEST_CURRENT_0", killQuest}, {fmt::format("QUEST_REQUIREMENT_{}", killQuest), 9}}}};
    GamePlayController& scene = game.Enter(GameMode::Endless);
    scene.listEnemies.front()->WasKilled();
    game.Wait(1);
    game.Tap("pauseBtn");
    game.Tap("exitBtn");
    // A death after the run has ended must not be counted or open a replay box.
    KillPlayer();
    game.Wait(3);
    // The second guard is cleared away on leaving. That is no kill, so the quest and the coins
    // stay at one.
    EXPECT_EQ(Tables().questDatabase->GetQuestByType(QuestEnum::Kill_X_Enemy)->Progress(), 1);
    EXPECT_EQ(scene.itemsPlayerEat[TypeItem::Coin], CoinsPerGuard());
    EXPECT_EQ(DataManager::NumPlayerDiedInLevel(), 0);
    EXPECT_THAT(game.Popups(), ElementsAre("EndGameBox"));
}

TEST(Rescue, IsWonByStayingWithEveryHostageWhateverTheGuardsDo) {
    YardGame game;
    GamePlayController& scene = game.Enter(GameMode::Rescue);
    KillGuards();
    game.Wait(3);
    // With both guards dead a Mission would be won by now; here only the hostages decide.
    ASSERT_THAT(game.Popups(), IsEmpty());
    ASSERT_EQ(scene.listHostages.size(), 2u);

    // Kept as a value, since the hostage leaves the list once rescued.
    const Vec2 first = scene.listHostages.front()->Position();
    // The reach ends between 1.4 and 1.6 units. Stepping out for 0.1 seconds starts the count
    // again, or the second stay would bring the time to 3 seconds and free the hostage. So the
    // counter still shows 2/2 after 1.5 seconds, and 0.1 more completes the rescue.
    for (const auto& [distance, seconds] : {std::pair{1.4f, 1.5}, {1.6f, 0.1}, {1.4f, 1.5}}) {
        PlacePlayer(first + Vec2{0, distance});
        game.Wait(seconds);
    }
    EXPECT_TRUE(game.Shows("2/2"));
    game.Wait(0.1);
    EXPECT_TRUE(game.Shows("1/2"));

    // The first hostage is off the list, so the front is now the second one.
    PlacePlayer(scene.listHostages.front()->Position());
    game.Until("EndGameBox");
    // Rescue keeps its own level number, and the one for Mission stays as it was.
    EXPECT_EQ(DataManager::CurrentLevelRescue(), 2);
    EXPECT_EQ(DataManager::CurrentLevel(), 3);
}

TEST(Rescue, AHostageFreedByAReviveCountsOnce) {
    YardGame game;
    GamePlayController& scene = game.Enter(GameMode::Rescue);
    game.Wait(1);
    PlacePlayer(scene.listHostages.front()->Position());
    scene.RetryLevel();
    // The player stands beside a hostage, whom the first revive frees. The second must neither
    // count nor pay for him again, so the count stays 1 and the coins 10.
    scene.RetryLevel();
    game.Wait(3);
    EXPECT_EQ(scene.countRescueHostage, 1);
    EXPECT_EQ(scene.itemsPlayerEat[TypeItem::Coin], 10);
}
