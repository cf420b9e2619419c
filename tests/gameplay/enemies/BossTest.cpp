/*
 * Plays fights against the three bosses in an arena where the boss is enemy 0 and has two escape
 * paths. Most tests hit him directly through GetHit or stage a sighting or a revive, then let the
 * game run until he reaches the end of a path or can be hurt again. The bullets and bombs of the
 * later tests are counted through the pool that holds them. The last test leaves the arena and
 * lets the bot play whole boss levels.
 */
#include "Arena.h"
#include "drive/bot/Trial.h"
#include "gameplay/boosts/DroneController.h"
#include "gameplay/bosses/Boom.h"
#include "gameplay/bosses/Boss.h"
#include "gameplay/enemies/Bullet.h"
#include "gameplay/pickups/GamePool.h"

namespace game {
namespace {

// The last points of the two paths below, in the order in which he runs them.
constexpr Vec2 kPosts[] = {{4, 4}, {-4, 4}};

/// A boss at the origin, who faces up and has two paths.
class BossArena : public Arena {
public:
    explicit BossArena(int number, const std::string& points = R"(<pointEnemy pos="0 10"/>)")
        : Arena({.enemies = Walker("0 0", fmt::format("Boss{}", number)),
                 .points = points,
                 .scenery = R"(<object name="BossPaths">
                     <object> <object pos="4 0"/> <object pos="4 4"/> </object> <object> <object pos="-4 4"/> </object>
                 </object>)"}) {}

    bool Recovers() {
        return RunUntil([this] { return boss.CanBeHurt(); }, 10);
    }
    void StepIntoTheLight() { PutPlayer(boss.Position() + boss.GetObject().Up() * 3.f); }

    template <class T>
    std::vector<Ref<T>> Out() const {
        // The pool also holds items that are not in play, so the inactive ones are dropped before
        // anything is counted.
        auto all = GamePool::Instance()->GetObject().GetAllInChildren<T>();
        std::erase_if(all, [](const auto& item) { return !item->IsActive(); });
        return all;
    }

    // Bound after the base constructor has loaded the level, as the enemy does not exist before.
    // The cast throws if enemy 0 is no Boss.
    Boss& boss = dynamic_cast<Boss&>(Enemy());
};

TEST(Boss, RunsAPathAfterEachHitCannotBeHurtMeanwhileAndDiesOfTheLast) {
    BossArena game{1};
    for (const Vec2& post : kPosts) {
        game.boss.GetHit(1);
        // This hit and the one at the post fall while he cannot be hurt. If either counted, he
        // would die before the third effective hit, which comes after the loop.
        game.boss.GetHit(1);
        ASSERT_TRUE(game.Reaches(0, post, 5));
        game.boss.GetHit(1);
        ASSERT_TRUE(game.Recovers());
        EXPECT_LT(AngleBetween(game.boss.GetObject().Up(), game.Player().Position() - post), 5);
    }
    EXPECT_EQ(game.Coins(), 0);
    game.boss.GetHit(1);
    // A revive right beside him would drive a living boss off, so this shows that a dead one stays
    // dead.
    game.PutPlayer(game.boss.Position());
    game.Controller().RetryLevel();
    game.Wait(1);
    EXPECT_EQ(game.boss.curState, EnemyState::Die);
    EXPECT_GT(game.Coins(), 0);
}

TEST(Boss, StillRunsWhenHeSpotsThePlayerRightAfterAHit) {
    BossArena game{1};
    game.boss.GetHit(1);
    game.StepIntoTheLight();
    game.Frames(2);
    ASSERT_EQ(game.boss.curState, EnemyState::Attack);
    EXPECT_TRUE(game.Reaches(0, kPosts[0], 5));
    EXPECT_TRUE(game.Recovers());
}

TEST(Boss, StaysBeatableWhenAReviveDrivesHimOffUnharmed) {
    BossArena game{1};
    game.PutPlayer({0, -1.5f});
    game.Controller().RetryLevel();
    EXPECT_FALSE(game.boss.CanBeHurt());
    EXPECT_TRUE(game.Reaches(0, kPosts[0], 5));
    EXPECT_TRUE(game.Recovers());
}

TEST(Boss, GunnersFireFansUnaskedAndAttackOnlyWhileTheySeeThePlayer) {
    for (const auto& [number, bullets] : {std::pair{1, 3u}, {2, 12u}}) {
        BossArena game{number};
        game.Wait(0.5);
        EXPECT_EQ(game.Out<Bullet>().size(), bullets);
        game.StepIntoTheLight();
        game.Wait(0.3);
        EXPECT_EQ(game.boss.curState, EnemyState::Attack);
        EXPECT_TRUE(game.Hears("sfxBigExplore"));
        ASSERT_TRUE(game.IsHurtWithin(3));
        // The number of bullets that strike is left open; the wounds only have to be a multiple of
        // 5.
        EXPECT_EQ(std::fmod(game.Wounds(), 5), 0);

        game.PutPlayer({0, -13});
        EXPECT_TRUE(game.RunUntil([&] { return game.boss.curState == EnemyState::Idle; }, 3));
    }
}

TEST(Boss, TheThirdBombsAsManyPointsAsAreFreeAndHurtsOnlyWithinTheRing) {
    // Of the three points the arena's guard reserves one.
    for (const auto& [offset, wounds] : {std::pair{0.45f, 10.f}, {0.5f, 0.f}}) {
        BossArena game{3, R"(<pointEnemy pos="-8 -8"/> <pointEnemy pos="0 -8"/> <pointEnemy pos="8 -8"/>)"};
        // Waits for a moment without bombs first, so that the next ones seen are a fresh wave and
        // the 1.2 seconds count from its start.
        ASSERT_TRUE(game.RunUntil([&] { return game.Out<Boom>().empty(); }, 5));
        ASSERT_TRUE(game.RunUntil([&] { return !game.Out<Boom>().empty(); }, 7));
        game.Wait(1.2);
        const auto bombs = game.Out<Boom>();
        ASSERT_EQ(bombs.size(), 2u);
        // The points lie 8 apart, so the player is in reach of this one bomb at most. The edge of
        // its ring falls between 0.45 and 0.5.
        game.PutPlayer(bombs[0]->GetObject().Position() + Vec2{offset, 0});
        game.Wait(1.5);
        EXPECT_EQ(game.Wounds(), wounds);
        EXPECT_TRUE(game.Out<Boom>().empty());
    }
}

TEST(Boss, TheDroneHitsHim) {
    BossArena game{3};
    game.PutPlayer({0, -1.5f});
    game.Controller().droneController->SetActive(true);
    game.Controller().droneController->Init();
    EXPECT_TRUE(game.RunUntil([&] { return game.boss.curState == EnemyState::Run; }, 2));
}

TEST(Boss, TheBotBeatsEachOfThem) {
    for (const int level : {10, 20, 30}) {
        const auto wins = [&](int seed) {
            return drive::RunTrial("Levels", level, drive::Temper::Careful, seed).isWon;
        };
        // One win among the five seeds is enough, and any_of stops at the first.
        EXPECT_TRUE(std::ranges::any_of(std::array{1, 2, 3, 4, 5}, wins)) << "level " << level;
    }
}

}  // namespace
}  // namespace game
