/*
 * Spawns money effects without any screen around them and checks their texts, their landings and
 * the reuse of their objects, which are counted as children of the controller.
 */
#include "engine/render/Camera.h"
#include "rewards/effects/MoneyEffectController.h"
#include "support/BareGame.h"

using namespace game;

TEST(MoneyEffect, AFlyUpShowsItsAmountWhileTimeStandsStillAndIsUsedAgain) {
    BareGame game;
    // The effect has to play and finish with the game's time stopped.
    Time::SetScale(0);
    MoneyEffectController& effects = *MoneyEffectController::Instance();
    for (const auto& [value, text] : {std::pair{50, "+50"}, {0, "+0"}, {-5, "-5"}}) {
        effects.SpawnEffect_FlyUp({}, TypeItem::Coin, value);
        game.Wait(1);
        EXPECT_THAT(game.Texts(), testing::ElementsAre(text));
        // With the second above, this is long enough for the effect to end, so three spawns in a
        // row need just one object.
        game.Wait(2.5);
    }
    EXPECT_EQ(effects.GetObject().ChildCount(), 1);
}

TEST(MoneyEffect, SevenToNineIconsLandOnTheirCounter) {
    BareGame game;
    MoneyEffectController& effects = *MoneyEffectController::Instance();
    const Vec2 gemCounter{2, 4};
    effects.InitState({-2, 4}, {0, 4}, gemCounter);
    int landings = 0;
    // The callback runs once for each icon that lands.
    effects.SpawnEffect_GoDestination({}, TypeItem::Gem, {&game, [&] { ++landings; }});
    game.Wait(1.5);

    EXPECT_THAT(landings, testing::AnyOf(7, 8, 9));
    EXPECT_LT(Distance(Camera::WorldPointOf(*effects.GetObject().Find("childObj")), gemCounter), 0.01f);
}

TEST(MoneyEffect, ATextRisesFromAnIdleIconOfTheCounters) {
    BareGame game;
    MoneyEffectController& effects = *MoneyEffectController::Instance();
    effects.SpawnEffect_GoDestination({}, TypeItem::Coin);
    game.Wait(1.5);
    // Counted once the icons have landed, so the text below must take one of them and add no
    // child.
    const std::size_t pooled = effects.GetObject().ChildCount();

    effects.SpawnEffectText_FlyUp({}, "Thanks!");
    game.Wait(1);
    EXPECT_THAT(game.Texts(), testing::Contains("Thanks!"));
    EXPECT_EQ(effects.GetObject().ChildCount(), pooled);
}
