/*
 * Drives the player by pointer events and taps in an arena and checks how it moves, kills, dies
 * and comes back. Guards serve as still targets: PlaceGuard freezes one and sets it at an offset
 * from the player's starting point, so that the outcome depends on the player alone. Death and
 * revive are triggered directly through HitDam and RetryLevel.
 */
#include "engine/render/Camera.h"
#include "gameplay/enemies/Arena.h"
#include "gameplay/pickups/ItemDiamond.h"
#include "gameplay/player/PlayerController.h"

using namespace game;
using Kind = platform::InputEvent::Kind;

namespace {

// Has to match posStart in the arena's level.
constexpr Vec2 kStart{0, -13};

/// Freezes the first guard there, where it neither looks nor shoots.
EnemyController& PlaceGuard(Arena& game, Vec2 fromStart) {
    game.Enemy().EndLevel();
    Physics::Teleport(game.Enemy().GetObject(), kStart + fromStart);
    return game.Enemy();
}

}  // namespace

TEST(Player, FollowsAHeldFingerAndTurnsItsBackToTheWallThatItStopsAt) {
    Arena game{{.scenery = Arena::Wall("2.5 -13", "1 4")}};
    EXPECT_LT(Distance(game.Player().Position(), kStart), 0.01f);

    game.Send(Kind::PointerDown, Camera::WorldToScreen(kStart + Vec2{-2, 0}));
    game.Frames(10);
    EXPECT_LT(game.Player().Position().x, -0.3f);
    EXPECT_TRUE(game.Player().arrow->IsActive());

    // The wall is 1 wide around x = 2.5, so its left face is at x = 2. The player stops short of
    // that by its own body and goes on to it after the finger is lifted.
    const Vec2 onWall{2, -13};
    game.Send(Kind::PointerMove, Camera::WorldToScreen(onWall));
    game.Frames(4);
    game.Send(Kind::PointerUp, Camera::WorldToScreen(onWall));
    game.Wait(2);
    EXPECT_LT(Distance(game.Player().Position(), onWall), 0.45f);
    EXPECT_LT(game.Player().GetObject().Up().x, -0.9f);
    EXPECT_FALSE(game.Player().arrow->IsActive());
}

TEST(Player, KillsOnlyWhileRunningAndSomeGuardsOnlyWhenFacingThem) {
    struct Case {
        bool isRunning;
        bool isKillOnlyFont;
        float guardAhead;
        bool dies;
    };
    // The run leads straight up, so a guard at 0.3 is in front and one at -0.3 behind. The one
    // behind dies too, unless isKillOnlyFont is set, and without a run nobody does.
    for (const auto [isRunning, isKillOnlyFont, guardAhead, dies] : {Case{false, false, 0.3f, false},
                                                                     {true, false, -0.3f, true},
                                                                     {true, true, -0.3f, false},
                                                                     {true, true, 0.3f, true}}) {
        Arena game{{.enemies = Arena::Sentry("0 0")}};
        EnemyController& guard = PlaceGuard(game, {0, guardAhead});
        guard.isKillOnlyFont = isKillOnlyFont;
        game.Frames(3);
        if (isRunning) game.TapWorld(kStart + Vec2{0, 1.5f});
        game.Wait(1);
        EXPECT_EQ(!guard.IsActive(), dies) << isRunning << isKillOnlyFont << guardAhead;
    }
}

TEST(Player, ChasesTheGuardThatWasTapped) {
    Arena game{{.enemies = Arena::Sentry("0 0")}};
    game.TapWorld(PlaceGuard(game, {0, 2}).Position());
    // Moved after the tap: the player has to follow the guard, not go to the place that was
    // tapped.
    PlaceGuard(game, {3, 1});
    game.Wait(2);
    EXPECT_FALSE(game.Enemy().IsActive());
}

TEST(Player, SurvivesAnythingOnTheFreeLevels) {
    // The arena is level 3, the last that a setting of 3 leaves free.
    Arena game{{.remote = {{"free_level_spawn", "3"}}}};
    game.Player().HitDam(1000);
    game.Wait(4);
    EXPECT_FALSE(game.Player().isDie);
    EXPECT_THAT(game.Popups(), testing::IsEmpty());
}

TEST(Player, DiesWhereItWasHitAndSpillsItsCoins) {
    Arena game{{}};
    game.Controller().AddItemPlayerEat(TypeItem::Coin, 7);
    game.TapWorld(kStart + Vec2{0, 2});
    game.Player().HitDam(game.Player().maxHp);
    const Vec2 fell = game.Player().Position();
    // A tap after the death must not move the body.
    game.TapWorld(kStart + Vec2{1, 1});
    game.Until("ReplayBox");

    EXPECT_EQ(game.Player().Position(), fell);
    // The arena has no pickups of its own, so all 7 are spilt coins.
    EXPECT_EQ(Scene::Instance().FindAll<ItemDiamond>().size(), 7);
}

TEST(Player, AReviveStopsTheDeathAndShieldsForAWhile) {
    Arena game{{}};
    game.Player().HitDam(1000);
    game.Wait(0.5);
    game.Controller().RetryLevel();
    // The revive comes before the replay box has opened. The shield still holds after 2.4 seconds
    // and is gone after 2.6. No wounds in between also means that the player came back with full
    // health.
    game.Wait(2.4);
    game.Player().HitDam(1);
    EXPECT_TRUE(game.Player().IsActive());
    EXPECT_EQ(game.Wounds(), 0);

    game.Wait(0.2);
    game.Player().HitDam(1);
    EXPECT_EQ(game.Wounds(), 1);
}
