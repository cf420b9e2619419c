#include "gameplay/player/PlayerController.h"

#include "engine/navigation/NavMap.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "gameplay/enemies/EnemyController.h"
#include "gameplay/levels/Level.h"
#include "gameplay/pickups/ItemDiamond.h"
#include "gameplay/scene/GamePlayController.h"
#include "support/BareGame.h"

using namespace game;
using Kind = platform::InputEvent::Kind;

namespace {

/// The first level, in whose porch the player stands while the guards are frozen.
class Porch : public BareGame {
public:
    explicit Porch(bool isFree = false)
        : BareGame{{.save = {{"CURRENT_LEVEL", 1}}, .remote = {{"free_level_spawn", isFree ? "1" : "0"}}}} {
        Scene::Instance().Load("Games");
        Until("Games");
        scene = GamePlayController::Instance();
        scene->currentLevel->EndLevel();
        Wait(1);
        player = scene->playerController;
        start = player->Position();
    }

    EnemyController& PlaceGuard(Vec2 fromStart) const {
        EnemyController& guard = *scene->listEnemies.front();
        Physics::Teleport(guard.GetObject(), start + fromStart);
        return guard;
    }

    Ref<GamePlayController> scene;
    Ref<PlayerController> player;
    Vec2 start;
};

}  // namespace

TEST(Player, FollowsAHeldFingerAndStopsBesideAWallThatItTouches) {
    Porch game;
    EXPECT_LT(Distance(game.start, game.scene->currentLevel->posStart->Position()), 0.01f);

    game.Send(Kind::PointerDown, Camera::WorldToScreen(game.start + Vec2{0, 1.5f}));
    game.Frames(10);
    EXPECT_TRUE(game.player->arrow->IsActive());

    const Vec2 wall = game.start + Vec2{-1, -0.3f};
    ASSERT_FALSE(NavMap::Current()->PointIsValid(wall));
    game.Send(Kind::PointerMove, Camera::WorldToScreen(wall));
    game.Frames(10);
    game.Send(Kind::PointerUp, Camera::WorldToScreen(wall));
    game.Wait(2);
    EXPECT_LT(Distance(game.player->Position(), wall), 0.45f);
    EXPECT_FALSE(game.player->arrow->IsActive());
}

TEST(Player, KillsOnlyWhileRunningAndSomeGuardsOnlyWhenFacingThem) {
    struct Case {
        bool isRunning;
        bool isKillOnlyFont;
        float guardAhead;
        bool dies;
    };
    for (const auto [isRunning, isKillOnlyFont, guardAhead, dies] : {Case{false, false, 0.3f, false},
                                                                     {true, false, -0.3f, true},
                                                                     {true, true, -0.3f, false},
                                                                     {true, true, 0.3f, true}}) {
        Porch game;
        EnemyController& guard = game.PlaceGuard({0, guardAhead});
        guard.isKillOnlyFont = isKillOnlyFont;
        game.Frames(3);
        if (isRunning) game.TapWorld(game.start + Vec2{0, 1.5f});
        game.Wait(1);
        EXPECT_EQ(!guard.IsActive(), dies) << isRunning << isKillOnlyFont << guardAhead;
    }
}

TEST(Player, ChasesTheGuardThatWasTapped) {
    Porch game;
    const EnemyController& guard = game.PlaceGuard({0, 1.5f});
    game.TapWorld(guard.Position());
    game.PlaceGuard({2, 1});
    game.Wait(2);
    EXPECT_FALSE(guard.IsActive());
}

TEST(Player, SurvivesAnythingOnTheFreeLevels) {
    Porch game{true};
    game.player->HitDam(1000);
    game.Wait(4);
    EXPECT_FALSE(game.player->isDie);
    EXPECT_THAT(game.Popups(), testing::IsEmpty());
}

TEST(Player, DiesWhereItWasHitAndSpillsItsCoins) {
    Porch game;
    game.scene->AddItemPlayerEat(TypeItem::Coin, 7);
    game.TapWorld(game.start + Vec2{0, 1.5f});
    game.player->HitDam(game.player->maxHp);
    const Vec2 fell = game.player->Position();
    game.TapWorld(game.start + Vec2{1, 1});
    game.Until("ReplayBox");

    EXPECT_EQ(game.player->Position(), fell);
    EXPECT_EQ(Scene::Instance().FindAll<ItemDiamond>().size(), 7);
}

TEST(Player, AReviveStopsTheDeathAndShieldsForAWhile) {
    Porch game;
    game.player->HitDam(1000);
    game.Wait(0.5);
    game.scene->RetryLevel();
    game.Wait(2.4);
    game.player->HitDam(1);
    EXPECT_TRUE(game.player->IsActive());
    EXPECT_EQ(game.player->Hp(), game.player->maxHp);

    game.Wait(0.2);
    game.player->HitDam(1);
    EXPECT_EQ(game.player->Hp(), game.player->maxHp - 1);
}
