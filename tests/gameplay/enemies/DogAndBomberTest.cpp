/*
 * Checks the dog, which stays with its owner until something rouses it, and the bomber, whose lit
 * fuse ends in a single blast. Each scenario starts a new arena, triggers a cause such as a
 * sighting, an alarm or a kill, and then compares sounds, wounds, coins and the state of the
 * arena's own guard. That guard is enemy 2 beside an owner with his dog, but enemy 1 beside a
 * bomber.
 */
#include "Arena.h"
#include "core/app/DataContains.h"
#include "gameplay/enemies/DogEnemy.h"
#include "gameplay/enemies/EnemyBoom.h"
#include "gameplay/levels/Level.h"

namespace game {
namespace {

constexpr float kBite = 3;

DogEnemy& Dog(const Arena& game) { return dynamic_cast<DogEnemy&>(game.Enemy(1)); }
float Blast() { return Tables().dataEnemy->datas[6].damage; }

/// Shows the player to the bomber.
void LightTheFuse(Arena& game) {
    // At 2.5 units ahead the player stands inside the bomber's light. The function returns void
    // because ASSERT_TRUE needs that.
    game.PutPlayer(game.Enemy().Position() + game.Enemy().GetObject().Up() * 2.5f);
    ASSERT_TRUE(game.RunUntil([&] { return dynamic_cast<EnemyBoom&>(game.Enemy()).isBoomActived; }, 1));
    EXPECT_TRUE(game.Hears("sfxTictoc"));
}

TEST(Dog, KeepsToItsOwnerUntilHeSeesChasesOrDies) {
    // The owner sees the player, starts to chase after a distant alarm, or dies.
    const std::function<void(Arena&)> causes[] = {
        [](Arena& game) { game.PutPlayer(game.Enemy().Position() + Vec2{0, 2.6f}); },
        [](Arena& game) { game.Controller().CallDetectPlayer({-12, -12}, {}); },
        [](Arena& game) { game.Enemy().WasKilled(); }};
    for (const auto& cause : causes) {
        Arena game{{.enemies = Arena::Walker("0 0", "DogOwner")}};
        game.Wait(4);
        EXPECT_LT(Distance(Dog(game).Position(), game.Enemy().Position()), 0.7f);
        EXPECT_FALSE(game.Hears("dogBark"));
        cause(game);
        game.Wait(0.5);
        EXPECT_EQ(Dog(game).stateDog, DogEnemy::StateDog::ChasePlayer);
        EXPECT_TRUE(game.Hears("dogBark"));
        Dog(game).WasKilled();
        EXPECT_FALSE(game.Hears("dogBark"));
    }
}

TEST(Dog, BitesFiveTimesASecondRaisesTheAlarmAndRunsOnWhenThePlayerGetsAway) {
    Arena game{{.enemies = Arena::Walker("0 0", "DogOwner")}};
    game.Enemy().WasKilled();
    ASSERT_TRUE(game.IsHurtWithin(5));
    EXPECT_EQ(game.Enemy(2).curState, EnemyState::Chase);
    game.Wait(1.1);
    // The first bite falls just before the wait and five more follow 0.2 seconds apart, at 1.0
    // second the last. The next would come at 1.2, so 1.1 leaves room on both sides: 6 * 3 = 18.
    EXPECT_EQ(game.Wounds(), 6 * kBite);

    game.PutPlayer({5, -13});
    // The dog needs more than one second to catch up and less than two, so the first check must
    // fail and the second succeed.
    EXPECT_FALSE(game.IsHurtWithin(1));
    EXPECT_TRUE(game.IsHurtWithin(1));
}

TEST(Bomber, DiesLikeAGuardUntilHisFuseIsLit) {
    Arena game{{.enemies = Arena::Walker("0 0", "Bomber")}};
    game.Enemy().WasKilled();
    EXPECT_GT(game.Coins(), 0);
    EXPECT_FALSE(game.Hears("sfxBigExplore"));
}

TEST(Bomber, BlastsOnceAndPaysNothingHoweverHeIsSetOff) {
    struct Case {
        const char* how;
        std::function<void(Arena&)> then;
        bool isHurt;
    };
    // The second kill must change nothing: one death is counted and one blast hurts.
    const auto killTwice = [](Arena& game) {
        game.PutPlayer(game.Enemy().Position() + Vec2{1, 0});
        game.Enemy().WasKilled();
        game.Enemy().WasKilled();
    };
    for (const Case& c : {Case{"by reaching the player", [](Arena&) {}, true},
                          {"by a kill", killTwice, true},
                          {"by the fuse", [](Arena& game) { game.PutPlayer({0, -13}); }, false}}) {
        Arena game{{.enemies = Arena::Walker("0 0", "Bomber")}};
        LightTheFuse(game);
        EXPECT_EQ(game.Enemy(1).curState, EnemyState::Wander) << "he raises no alarm";
        c.then(game);
        EXPECT_TRUE(game.RunUntil([&] { return game.Hears("sfxBigExplore"); }, 3.1)) << c.how;
        EXPECT_FALSE(game.Hears("sfxTictoc")) << c.how;
        // Keeps the game running after the blast, so that a second one would show up in the wounds
        // or the count of deaths.
        game.Wait(4);
        EXPECT_EQ(game.Wounds(), c.isHurt ? Blast() : 0) << c.how;
        EXPECT_EQ(game.Controller().countEnemyDie, 1) << c.how;
        EXPECT_EQ(game.Coins(), 0) << c.how;
    }
}

TEST(Bomber, HisFuseOutlastsThePlayerButNotTheLevel) {
    for (const bool isLevelRemoved : {false, true}) {
        Arena game{{.enemies = Arena::Walker("0 0", "Bomber")}};
        LightTheFuse(game);
        game.PutPlayer({0, -13});
        isLevelRemoved ? game.Controller().currentLevel->GetObject().Remove() : game.Player().HitDam(1000);
        // The 2 seconds here and the 1.1 below add up to the 3.1 within which a lit fuse goes off
        // in the test above.
        game.Wait(2);
        EXPECT_EQ(game.Hears("sfxTictoc"), !isLevelRemoved);
        EXPECT_EQ(game.RunUntil([&] { return game.Hears("sfxBigExplore"); }, 1.1), !isLevelRemoved);
    }
}

}  // namespace
}  // namespace game
