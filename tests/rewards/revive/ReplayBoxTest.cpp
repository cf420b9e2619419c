/*
 * Kills the player in a running level and follows the ways out of the revive box: a video, gems,
 * declining or quitting the game. Die brings each test to the open box, after which the player's
 * isDie, the gems left and the count of lost levels tell what the choice did.
 */
#include "gameplay/player/PlayerController.h"
#include "rewards/QuietLevel.h"
#include "services/publisher/LevelStatistics.h"

using namespace game;
using testing::ElementsAre;

namespace {

GameSetup WithGems(int gems) { return {.save = {{"GEM", gems}, {"frist_time_play_game", 0}}}; }

PlayerController& Player() { return *LevelOnScreen().playerController; }

void Die(QuietLevel& game) {
    const auto isDead = [] {
        KillPlayer();
        return Player().isDie;
    };
    // Strikes again until the player is dead, for up to ten seconds. A failed ASSERT leaves this
    // helper but not the test that called it.
    ASSERT_TRUE(game.RunUntil(isDead, 10));
    game.Until("ReplayBox");
}

}  // namespace

TEST(ReplayBox, EachReviveCostsMoreAndOnlyTheFirstMayBeAVideo) {
    QuietLevel game{WithGems(5)};
    Die(game);
    game.Tap("videoBtn");
    game.SkipAd();
    game.Wait(3);
    EXPECT_TRUE(Player().isDie);
    // The skipped video left the player dead but did not use up the offer; a finished one does, as
    // the next death shows.
    game.Tap("videoBtn");
    game.FinishAd();
    game.Wait(0.2);
    EXPECT_FALSE(Player().isDie);

    Die(game);
    EXPECT_THAT(game.Buttons(), ElementsAre("gemBtn"));
    game.Hammer("gemBtn");
    EXPECT_FALSE(Player().isDie);
    // The second revive took 4 of the 5 gems. The 1 left cannot pay for the third, so the shop
    // opens and nothing is taken.
    EXPECT_EQ(DataManager::Gem(), 1);

    Die(game);
    game.Tap("gemBtn");
    EXPECT_THAT(game.Popups(), ElementsAre("ReplayBox", "InappBox"));
    EXPECT_TRUE(Player().isDie);
    EXPECT_EQ(DataManager::Gem(), 1);
}

TEST(ReplayBox, AHandPointsTheWayAtTheFirstTwoDeaths) {
    struct Case {
        int hintsGiven;
        int gems;
        std::string hand;
    };
    // At the first death the hand points at gems if there are enough, which 2 are and 1 is not. At
    // the second it points at the video even with 2 gems, and after that there is none.
    for (const auto& [hintsGiven, gems, hand] :
         {Case{0, 2, "handGem"}, {0, 1, "handVideo"}, {1, 2, "handVideo"}, {2, 2, "none"}}) {
        GameSetup setup = WithGems(gems);
        setup.save["is_show_replay_frist"] = hintsGiven;
        QuietLevel game{setup};
        Die(game);
        for (const std::string name : {"handGem", "handVideo"}) {
            EXPECT_EQ(Scene::Instance().Root().Find(name)->IsActive(), name == hand) << name << " after " << hintsGiven;
        }
        EXPECT_EQ(Stored<int>{"is_show_replay_frist"}(), std::min(hintsGiven + 1, 2));
    }
}

TEST(ReplayBox, DecliningWaitsForTheCountdownAndLeadsHome) {
    QuietLevel game{WithGems(5)};
    Die(game);
    game.Wait(5);
    // Five seconds in, the countdown still withholds the way out.
    EXPECT_FALSE(game.Offers("btnClose"));
    game.Tap("btnClose");
    game.Until("MainHome");
    EXPECT_EQ(LevelStatistics::getLevelLose(4), 1);
}

TEST(ReplayBox, DecliningEndsAnEndlessRunWithItsResults) {
    QuietLevel game{WithGems(5), GameMode::Endless};
    const int coins = DataManager::Coin();
    KillGuards();
    game.Wait(4);
    Die(game);
    game.Back();
    game.Until("EndGameBox");
    EXPECT_TRUE(game.Shows("New best!"));
    game.Hammer("collectBtn");
    game.Until("MainHome");
    // The 150 coins are the endless payout for the guards cleared before the death.
    EXPECT_EQ(DataManager::Coin(), coins + 150);
}

TEST(ReplayBox, QuittingIsNoDecline) {
    const TempFolder folder;
    {
        QuietLevel game{{.folder = &folder}};
        Die(game);
    }
    TestGame restarted{{.folder = &folder}};
    restarted.Until("MainHome");
    // Declining would have made this 1. Closing the game with the box open must not count as a
    // lost level.
    EXPECT_EQ(LevelStatistics::getLevelLose(4), 0);
}
