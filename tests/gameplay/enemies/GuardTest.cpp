/*
 * Covers what a guard sees, how he shoots, chases, searches and calms down, and how alarms, deaths
 * and revives reach the others. Most tests build an arena, put the player at a measured spot and
 * let time pass before they read the guard's state, light or path. The route and flashlight tests
 * run on a bare engine without a level, which leaves their geometry free of everything else.
 * Bullets and the security camera use the arena again.
 */
#include "Arena.h"
#include "core/app/DataContains.h"
#include "gameplay/enemies/Bullet.h"
#include "gameplay/enemies/FlashLightController.h"

namespace game {
namespace {

/// Of a guard who stands at the origin and faces up.
constexpr Vec2 kEye{0, 0.15f};
constexpr Vec2 kFarAway{0, -13};

// A light that has found the player turns red, which shows as a green share below one half.
bool IsRed(const Watcher& watcher) { return watcher.dynamicLight->material.color.g < 0.5f; }
// The child named hoiCham is the sign that a guard shows when he has noticed something; the guard
// has to have one, as the result of Find is used at once.
bool Wonders(const EnemyController& guard) { return guard.GetObject().Find("hoiCham")->IsActive(); }

TEST(Guard, SeesWhatItsLightFallsOnAndWhatIsAtArmsLength) {
    struct Case {
        const char* where;
        float angle, distance;
        bool isStealthy, isSeen, isShot;
    };
    // The pairs close in on the limits: the light ends between 2.7 and 2.9, the cone between 44
    // and 46 degrees to a side, and the sense for what is behind him between 0.9 and 1. Positive
    // angles lie to the left. At 30 degrees and distance 2 the player is at about (-1, 1.88), and
    // the line from the eye passes x = -0.6 at y = 1.19, right through the wall at (-0.6, 1.2).
    for (const Case& c : {Case{"ahead", 0, 2.7f, false, true, true},
                          {"beyond the light", 0, 2.9f, false, false, false},
                          {"just outside the cone", -44, 2, false, true, true},
                          {"well outside the cone", -46, 2, false, false, false},
                          {"behind the wall", 30, 2, false, false, false},
                          {"at his back", 180, 0.9f, false, true, true},
                          {"farther behind", 180, 1, false, false, false},
                          {"stealthy ahead", 0, 2, true, false, false},
                          {"stealthy at his back", 180, 0.9f, true, true, false}}) {
        Arena game{{.enemies = Arena::Sentry("0 0"), .scenery = Arena::Wall("-0.6 1.2", "0.3 0.3")}};
        game.Player().isStealthy = c.isStealthy;
        // A stealthy player also leaves his usual layer, or the light would still fall on him.
        // Closeness alone then discovers him, but draws no shot.
        if (c.isStealthy) game.Player().GetObject().layer = 0;
        game.PutPlayer(kEye + Facing(c.angle) * c.distance);
        EXPECT_EQ(game.IsHurtWithin(1), c.isShot) << c.where;
        // Read after IsHurtWithin, which gives the guard up to a second to notice.
        EXPECT_EQ(game.Player().isDiscovered, c.isSeen) << c.where;
    }
}

TEST(Guard, ShootsFiveTimesASecondThenFollowsSearchesAndCalmsDown) {
    Arena game{{.enemies = Arena::Walker("0 0"), .points = R"(<pointEnemy pos="0 10"/><pointEnemy pos="0 -5"/>)"}};
    const NavAgent& agent = *game.Enemy().GetObject().Get<NavAgent>();
    game.PutPlayer(game.Enemy().Position() + game.Enemy().GetObject().Up() * 2.f);
    ASSERT_TRUE(game.IsHurtWithin(1));
    EXPECT_TRUE(IsRed(game.Enemy()) && game.Hears("sfxShot"));
    game.Wait(1.1);
    // The first shot falls before the wait and five more at steps of 0.2 seconds within it, for 3
    // each, which makes 18.
    EXPECT_EQ(game.Wounds(), 6 * 3);

    game.PutPlayer({14, -14});
    game.Wait(1);
    EXPECT_FALSE(IsRed(game.Enemy()));
    // Though he has lost sight of the player, his path ends exactly where the player is now.
    EXPECT_EQ(agent.Path().back(), game.Player().Position());
    EXPECT_FLOAT_EQ(agent.maxSpeed, 2.1f);
    game.Wait(4);
    EXPECT_EQ(game.Enemy().curState, EnemyState::Chase);
    // Three speeds tell the phases apart: 2.1 while he follows, 2.8 in the chase and 0.7 back on
    // patrol.
    EXPECT_FLOAT_EQ(agent.maxSpeed, 2.8f);
    game.PutPlayer({-14, -14});
    game.Wait(7);
    EXPECT_EQ(game.Enemy().curState, EnemyState::Wander);
    EXPECT_FLOAT_EQ(agent.maxSpeed, 0.7f);
}

TEST(Guard, SweepsThreeTimesAtACheckpointAndStopsAtASighting) {
    // The guard swings to 60 degrees on both sides although the point gives 9 for both angles and
    // a count of 0.
    const std::string checkpoint =
        R"(<pointEnemy typePoint="CheckPoint" pos="0 1" fromAngle="9" toAngle="9" count="0"/>)";
    Arena game{{.enemies = Arena::Walker("0 0"), .points = checkpoint}};
    ASSERT_TRUE(game.Reaches(0, {0, 1}, 3));
    // The waits add up, so the angles are read 1.5, 5.5 and 9.5 seconds after he arrives.
    for (const auto& [seconds, angle] : {std::pair{1.5, 60}, {4, -60}, {4, 60}}) {
        game.Wait(seconds);
        EXPECT_NEAR(game.Enemy().GetObject().Rotation(), angle, 1);
    }
    game.Wait(2);
    // From (0, 1) the player is now about 76 degrees to the right. That is outside the cone while
    // the guard faces 60 and inside it once he has swung towards -60.
    game.PutPlayer({2, 1.5f});
    EXPECT_TRUE(game.IsHurtWithin(4));
}

TEST(Guard, AnAlarmDrawsTheNearAndSetsTheFarChasing) {
    for (const std::string forever : {"0", "1"}) {
        Arena game{{.enemies = Arena::Walker("0 0") + Arena::Sentry("-9 0"),
                    .remote = {{"time_chase", "2"}, {"chase_player_forever", forever}}}};
        // The first argument is where the alarm is raised, the second where the guards are sent.
        // The walker is 3 units from it and goes to look; the sentry is 12 away and chases at
        // once.
        game.Controller().CallDetectPlayer({3, 0}, {4, -1});
        EXPECT_TRUE(Wonders(game.Enemy(0)));
        EXPECT_FALSE(Wonders(game.Enemy(1)));
        EXPECT_EQ(game.Enemy(1).curState, EnemyState::Chase);

        game.Wait(1);
        // Raised right beside him and pointing the other way, so a guard who listened would turn
        // back and miss (4, -1).
        game.Controller().CallDetectPlayer(game.Enemy().Position(), {-4, 0});
        EXPECT_TRUE(game.Reaches(0, {4, -1}, 3)) << "a guard on his way ignores a second alarm";
        EXPECT_EQ(game.Enemy(0).curState, EnemyState::Chase);
        // Longer than the time_chase of 2 seconds, so the chase has run out by now unless it is
        // set to last forever.
        game.Wait(2.5);
        EXPECT_EQ(game.Enemy(1).curState, forever == "1" ? EnemyState::Chase : EnemyState::Wander);
    }
}

TEST(Guard, HearsAlarmsAgainWhenAPatrolStepCutsHisWalkShort) {
    Arena game{{.enemies = Arena::Walker("0 0")}};
    game.Enemy().ListenPlayerDie();
    game.Wait(0.1);
    game.Controller().CallDetectPlayer({0, 0}, {10, 0});
    game.Wait(1);
    // Replaces the walk to the alarm before it is finished. If the guard still counted as on his
    // way, he would ignore the next alarm, as in the test above.
    game.Enemy().MoveRandom();
    game.Wait(0.3);
    game.Controller().CallDetectPlayer(game.Enemy().Position(), {});
    EXPECT_TRUE(Wonders(game.Enemy()));
}

TEST(Guard, ADeathPaysOnceAndIsHeardWithinSixUnits) {
    Arena game{{.enemies = Arena::Sentry("0 0") + Arena::Walker("5 0") + Arena::Sentry("-6.5 0")}};
    game.Enemy().WasKilled();
    // A second kill of the same guard must not pay again or take another off the list: four guards
    // less one leaves 3.
    game.Enemy().WasKilled();
    EXPECT_EQ(game.Coins(), Tables().dataEnemy->datas[0].coinKill);
    EXPECT_EQ(game.Controller().listEnemies.size(), 3);
    EXPECT_TRUE(game.Hears("sfxEnemyDie"));
    // He is 5 units away and hears it, while the sentry at 6.5 does not.
    EXPECT_TRUE(Wonders(game.Enemy(1)));
    EXPECT_FALSE(Wonders(game.Enemy(2)));
    EXPECT_TRUE(game.Reaches(1, {0, 0}, 4));
    EXPECT_EQ(game.Enemy(1).curState, EnemyState::Wander) << "a noise alerts nobody";
}

TEST(Guard, StandsDownAtThePlayersDeathAndMakesRoomForTheRevive) {
    Arena game{{.enemies = Arena::Sentry("0 0") + Arena::Walker("12 0")}};
    game.PutPlayer({0, 1.9f});
    game.Until("ReplayBox");
    // Noted after the player has died; standing still for the next second shows that the patrol
    // has stopped, and moving later that the revive started it again.
    const Vec2 stood = game.Enemy(1).Position();
    game.Wait(1);
    EXPECT_EQ(game.Enemy(1).Position(), stood);
    EXPECT_FALSE(IsRed(game.Enemy(0)));

    game.Controller().RetryLevel();
    game.Wait(0.5);
    // The shooter stood 1.9 units from the player and is cleared away, while the guard 12 units
    // off stays.
    EXPECT_FALSE(game.Enemy(0).IsActive());
    EXPECT_TRUE(game.RunUntil([&] { return game.Enemy(1).Position() != stood; }, 1));
}

TEST(Guard, AShieldThrowsThePlayerBackButLeavesTheBackOpen) {
    for (const float side : {1.f, -1.f}) {
        Arena game{{.enemies = Arena::Sentry("0 0", "ShieldGuard")}};
        game.PutPlayer({0, side});
        // Done before the 3 seconds pass, so that the light does not find the player while he
        // waits.
        game.Enemy().dynamicLight->LightRadius = 0;
        game.Wait(3);
        // A player who is thrown back has to be sent in again, hence several taps. From the front
        // none may get through the shield; from behind the guard falls.
        for (int tap = 0; tap < 5; ++tap) {
            game.TapWorld({0, 0});
            game.Wait(0.4);
        }
        EXPECT_EQ(game.Enemy().IsActive(), side > 0);
    }
}

TEST(Guard, TheCoinGuardRunsAfterThePlayerWithoutAShotEvenAfterARevive) {
    Arena game{{.enemies = Arena::Walker("0 0", "CoinGuard")}};
    const auto catchesUp = [&] {
        return game.RunUntil([&] { return Distance(game.Enemy().Position(), game.Player().Position()) < 0.7f; }, 6);
    };
    game.PutPlayer({0, 2.5f});
    EXPECT_TRUE(catchesUp());
    EXPECT_FALSE(game.IsHurtWithin(2));

    // Moved well away before he dies, since a guard who still stood beside him would pass the
    // check at once.
    game.PutPlayer({-8, 0});
    game.Player().HitDam(1000);
    game.Until("ReplayBox");
    game.Controller().RetryLevel();
    EXPECT_TRUE(catchesUp());
}

TEST(PatrolRoute, SpreadsGuardsOutAndKeepsToASearchAreaForTenSeconds) {
    TestEngine engine;
    const Object& points = engine.Create(R"(<object><pointEnemy pos="1 0"/><pointEnemy pos="-1 0"/></object>)");
    PatrolRoute first, second, third;
    for (PatrolRoute* route : {&first, &second, &third}) route->Init(points);
    const Ref<PointEnemy> taken = first.getCurPoint();
    // A single draw could miss the taken point by luck, so the second route is asked ten times.
    // With two points and one taken, it has to stay on the other.
    for (int step = 0; step < 10; ++step) EXPECT_NE(second.getCurPoint(), taken);
    EXPECT_TRUE(third.getCurPoint()) << "with all points taken, one is shared";

    first.FreeCurPoint();
    second.FreeCurPoint();
    first.SetListCurPoint({0, 0}, 1);
    first.AgeSearchArea(9.9f);
    EXPECT_THAT(first.FreePoints(), testing::ElementsAre(points.Child(1).Get<PointEnemy>()));
    // 9.9 + 0.2 = 10.1 seconds, just past the limit of ten, and both points are open again.
    first.AgeSearchArea(0.2f);
    EXPECT_EQ(first.FreePoints().size(), 2);
}

TEST(Bullet, EndsAtThePlayerAWallOrTheLimitsHoweverFastItFlies) {
    Arena game{{.scenery = Arena::Wall("-2 0", "0.1 1")}};
    game.PutPlayer({0, 0});
    // All three fly level. The first, from the left, meets the wall at x = -2 before the player,
    // the second passes 3 units above him, and the third strikes him. Wounds add up within the one
    // game, so the shot that hits comes last.
    for (const auto& [from, wounds] : {std::pair{Vec2{-6, 0}, 0}, {{6, 3}, 0}, {{6, 0}, 1}}) {
        const Ref<Bullet> bullet = Template{"Enemies/Bullet"}.Create<Bullet>(nullptr, Placement{from});
        bullet->SetBulletState({-from.x, 0}, 0.5f, Bullet::kKeepSpeed);
        game.Wait(0.5);
        EXPECT_FALSE(bullet->IsActive());
        EXPECT_EQ(game.Wounds(), wounds);
    }
}

TEST(SecurityCamera, RaisesTheAlarmOnceAndFollowsUntilItLosesThePlayer) {
    // The camera goes into the scenery because it is no enemy of the list, and so the sentry keeps
    // index 0.
    Arena game{{.enemies = Arena::Sentry("0 -4"), .scenery = Arena::Walker("0 0", "SecurityCamera")}};
    const Watcher& camera = *Scene::Instance().Root().Find("cameraObject")->GetInParents<Watcher>();
    game.PutPlayer({0, -0.6f});
    game.Wait(3);
    EXPECT_FALSE(IsRed(camera)) << "it has no eyes in its back";

    game.PutPlayer({2, 1});
    ASSERT_TRUE(game.RunUntil([&] { return IsRed(camera); }, 8));
    EXPECT_TRUE(game.Hears("sfxAlram") && Wonders(game.Enemy()));
    // The spot (2, 1) lies about 63 degrees to the right. From there the player moves one degree a
    // frame to straight ahead, slowly enough for the camera to follow, so it ends near rotation 0
    // and stays red.
    for (float angle = -63; angle < 0; ++angle) {
        game.PutPlayer(Facing(angle) * 2.6f);
        game.Frames(1);
    }
    EXPECT_TRUE(IsRed(camera));
    EXPECT_NEAR(camera.dynamicLight->GetObject().Rotation(), 0, 5);

    game.PutPlayer(kFarAway);
    game.Wait(0.2);
    EXPECT_FALSE(IsRed(camera));
}

TEST(FlashLightController, ListsAndOutlinesWhatNoObstacleHides) {
    TestEngine engine;
    // The eye faces left and sees 45 degrees to either side. The box spans x from -2 to -1 and y
    // from 0.1 to 1.9, so it cuts the line to (-3, 1) but not the one to (-3, -1), and (0, -2) is
    // 90 degrees off the axis.
    Object& scene = engine.Create(R"(<object>
          <flashLightController name="eye" rot="90" viewRadius="4" viewAngle="90" targetMask="9" obstacleMask="8"
                                meshResolution="0.1" edgeResolveIterations="8" edgeDstThreshold="0.5" maskCutawayDst="0">
            <mesh name="viewMeshFilter"/>
          </flashLightController>
          <boxCollider layer="8" pos="-1.5 1" size="1 1.8"/>
          <circleCollider name="seen" layer="9" pos="-3 -1"/>
          <circleCollider name="hidden" layer="9" pos="-3 1"/>
          <circleCollider name="aside" layer="9" pos="0 -2"/>
        </object>)");
    engine.Wait(0.3);
    EXPECT_THAT(scene.Find("eye")->Get<FlashLightController>()->visibleTargets,
                testing::ElementsAre(Ref<Object>{scene.Find("seen")}));
    const std::vector<Vec2>& outline = scene.Find("viewMeshFilter")->Get<Mesh>()->vertices;
    // The first ray runs down and left past the box to the full radius of 4. The last runs up and
    // left at 45 degrees and meets the face of the box at (-1, 1).
    EXPECT_NEAR(Length(outline[1]), 4, 0.01);
    EXPECT_NEAR(outline.back().y, 1, 0.01);
}

}  // namespace
}  // namespace game
