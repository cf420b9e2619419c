/*
 * Drives the tutorial through the tap it is waiting for: the helpers start the scene, read the
 * awaited position, tap there and wait for it to change. The tests build on this to check how near
 * a tap must be, what a kill sounds like, where each ending leads and what it costs, and what the
 * camera shows on several window shapes.
 */
#include "core/app/GameController.h"
#include "core/data/DataManager.h"
#include "engine/audio/Mixer.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "gameplay/tutorial/Tutorial.h"
#include "support/BareGame.h"

using namespace game;

namespace {

// Empty while the tutorial waits for no tap, as after the last kill.
std::optional<Vec2> Awaited() { return Tutorial::Instance()->AwaitedTap(); }

void Begin(BareGame& game) {
    // Set before the scene loads, so the tutorial flag already holds when the scene starts.
    GameController::Instance()->isTutorial = true;
    Scene::Instance().Load("Tutorial");
    game.Until("Tutorial");
    ASSERT_TRUE(game.RunUntil([] { return Awaited().has_value(); }, 2));
}

void PlayToTheLastKill(BareGame& game) {
    Begin(game);
    for (int tap = 0; tap < 3; ++tap) {
        const Vec2 target = Awaited().value();
        game.TapWorld(target);
        // An empty optional also differs from target, so the third tap passes here when no further
        // tap is awaited.
        ASSERT_TRUE(game.RunUntil([&] { return Awaited() != target; }, 10));
    }
    ASSERT_FALSE(Awaited());
}

}  // namespace

TEST(Tutorial, AnswersOnlyTapsNearTheTarget) {
    BareGame game;
    Begin(game);
    const Vec2 target = Awaited().value();

    // The reach lies between the two taps: 0.83 units away is ignored, 0.77 is accepted.
    game.TapWorld(target + Vec2{0.83f, 0});
    game.Wait(3);
    EXPECT_EQ(Awaited(), target);

    game.TapWorld(target + Vec2{0.77f, 0});
    game.Wait(3);
    EXPECT_NE(Awaited(), target);
}

TEST(Tutorial, AKillSoundsTheStab) {
    BareGame game;
    PlayToTheLastKill(game);
    EXPECT_THAT(Mixer::Instance().Audible(),
                testing::AllOf(testing::Contains("sfxAtk2"), testing::Not(testing::Contains("sfxAtk1"))));
}

TEST(Tutorial, EveryEndLeadsToLevelOneAndOnlySkippingCostsEnergy) {
    struct Case {
        bool isPlayed;
        std::string endsLikeSkip;
        // Empty when the tutorial is left to end by itself.
        std::string button;
        int playsPaid;
    };
    // With the remote value "false", playing through costs nothing and skipping costs one play.
    // With "true", even a played tutorial costs one play, and pressing skip at its end must not
    // charge a second.
    for (const auto& [isPlayed, endsLikeSkip, button, playsPaid] : {Case{true, "false", "collectBtn", 0},
                                                                    {false, "false", "skipBtn", 1},
                                                                    {true, "true", "", 1},
                                                                    {true, "true", "skipBtn", 1}}) {
        SCOPED_TRACE(endsLikeSkip + " " + button);
        BareGame game{{.remote = {{"done_level_tut_to_skip", endsLikeSkip}}}};
        isPlayed ? PlayToTheLastKill(game) : Begin(game);
        game.Wait(0.8);
        if (!button.empty()) game.Tap(button);
        game.Until("Games");

        EXPECT_EQ(DataManager::CurrentLevel(), 1);
        EXPECT_EQ(DataManager::Energy(), DataManager::MaxEnergy() - playsPaid * DataManager::EnergyForPlay());
    }
}

TEST(Tutorial, TheCameraKeepsItsWidthAndItsLimitsOnEveryScreen) {
    BareGame game;
    Begin(game);
    // Width to height runs from about 0.43 to 0.75, while the visible width must stay near 5.92
    // units.
    for (const Vec2& window : {Vec2{540, 1260}, {540, 960}, {640, 960}, {720, 960}}) {
        SCOPED_TRACE(window.x / window.y);
        Screen::Instance().Resize(window);
        game.Wait(4);
        const Rect screen = Screen::Instance().Bounds();
        const Rect view{Camera::ScreenToWorld(screen.min), Camera::ScreenToWorld(screen.max)};
        // Grown by 0.01 so that float rounding at the border does not fail the check.
        const Rect limits = Tutorial::Instance()->Limits().Grown(0.01f);

        EXPECT_NEAR(view.Size().x, 5.92f, 0.09f);
        EXPECT_TRUE(limits.Contains(view.min) && limits.Contains(view.At({1, 0})));
        EXPECT_TRUE(view.Contains(Tutorial::Instance()->player->Position()));
    }
}
