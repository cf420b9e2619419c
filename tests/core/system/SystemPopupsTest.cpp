/*
 * Drives the settings, rating, feedback and quit popups from the home scene. Taps go through the
 * visible buttons, and the effects are read from the device, the logged events, saved values and
 * RateRule. The rating tests build on one another's rules: five stars lead to the store, fewer do
 * not, and RateRule decides when to ask.
 */
#include "core/app/GameController.h"
#include "core/audio/MusicManager.h"
#include "core/data/DataManager.h"
#include "core/system/FeedbackBox.h"
#include "core/system/QuitBox.h"
#include "core/system/RateRule.h"
#include "core/system/SettingBox.h"
#include "engine/ui/TextInput.h"
#include "platform/Platform.h"
#include "support/TestGame.h"

using namespace game;
using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

namespace {

// The star has to come before rateBtn, since without a chosen star that button leaves the box
// open.
void GiveStars(TestGame& game, int stars) {
    game.Until("RateBox");
    game.Tap("star" + std::to_string(stars));
    game.Tap("rateBtn");
}

}  // namespace

TEST(SettingBox, SwitchesSoundAndVibrationAndLosesItsRateButtonToFiveStars) {
    TestGame game{{.save = kAtHome}};
    game.Until("MainHome");
    SettingBox::Setup();
    game.Until("SettingBox");
    game.Tap("btMusic");
    game.Tap("btVibrate");
    EXPECT_EQ(MusicManager::Instance()->SoundVolume(), 0);
    EXPECT_FALSE(MusicManager::Instance()->IsMusicPlaying());
    EXPECT_FALSE(DataManager::OnVibration());

    game.Tap("btRate");
    GiveStars(game, 5);
    game.Wait(1);
    EXPECT_THAT(Host().device.OpenedUrls(), ElementsAre("market://details?id=com.brasmoor.velkrane2"));
    EXPECT_THAT(game.Buttons(), Not(Contains("btRate")));
    // CheckShowRate still answers true after five stars, yet no rating box is put on top of the
    // settings.
    EXPECT_TRUE(RateRule::CheckShowRate(15));
    EXPECT_THAT(game.Popups(), ElementsAre("SettingBox"));
}

TEST(RateBox, ALowRatingIsNotAskedForAgainUntilTheNextDay) {
    TestGame game{{.save = kAtHome}};
    game.Until("MainHome");
    RateRule::Rate();
    game.Until("RateBox");
    game.Tap("rateBtn");
    EXPECT_THAT(game.Popups(), ElementsAre("RateBox"));
    GiveStars(game, 3);
    EXPECT_EQ(game.Events("action_rate").size(), 2u);
    game.Until("ConfirmBox");
    game.Tap("yesBtn");

    RateRule::Rate();
    EXPECT_THAT(game.Popups(), IsEmpty());
    // A full day reaches the next calendar day whatever the hour of the start.
    game.PassTime(24h);
    RateRule::Rate();
    EXPECT_THAT(game.Popups(), ElementsAre("RateBox"));
}

TEST(RateBox, HintsOnceAndLeadsALowRatingToTheFeedbackBox) {
    TestGame game{{.save = kAtHome, .remote = {{"on_off_feed_back_popup", "true"}, {"on_off_tut_rate", "true"}}}};
    game.Until("MainHome");
    RateRule::Rate();
    game.Until("RateBox");
    game.Tap("star2");
    // Find also returns inactive objects. That is needed here, as the star tapped before has kept
    // the hint hidden.
    const Object& hint = *Scene::Instance().Root().Find("startTut");
    EXPECT_FALSE(hint.IsActive());
    EXPECT_EQ(Stored<int>{"is_tut_rate_box_5"}(), 0) << "the hint counts as seen once its two rounds are over";
    // Choosing a star hides the hint but does not mark it as seen at once. The mark is written
    // while these three seconds pass.
    game.Wait(1.5);
    EXPECT_FALSE(hint.IsActive());
    game.Wait(1.5);
    EXPECT_EQ(Stored<int>{"is_tut_rate_box_5"}(), 1);
    game.Tap("rateBtn");
    game.Until("FeedbackBox");
    Scene::Instance().Find<TextInput>()->SetValue("More dogs");
    game.Tap("feedbackBtn");
    EXPECT_EQ(FeedbackBox::StoredFeedback(), "More dogs");
    // The message is polled for up to a second, and the text has to match the one on screen letter
    // for letter.
    EXPECT_TRUE(game.RunUntil([&] { return game.Shows("Feedback sucssess!"); }, 1));
}

TEST(RateRule, OffersAfterTheListedMissionLevelsAndOnceADayOnArrival) {
    // In this list level 2 counts, but 9, which stands behind the unreadable x, does not.
    TestGame game{{.save = kAtHome, .remote = {{"levels_show_rate_2", "2.x.9"}, {"on_off_rate_first_season", "true"}}}};
    game.Until("MainHome");
    EXPECT_FALSE(RateRule::CheckShowRate(3));
    EXPECT_FALSE(RateRule::CheckShowRate(9));
    EXPECT_TRUE(RateRule::CheckShowRate(2));
    GameController::Instance()->gameMode = GameMode::Rescue;
    EXPECT_FALSE(RateRule::CheckShowRate(2));

    EXPECT_FALSE(RateRule::OfferOnArrival());
    // OfferOnArrival needs this flag and uses it up, so the second call offers nothing.
    GameController::isShowRateFinishLevelInFirstSeasonInDay = true;
    EXPECT_TRUE(RateRule::OfferOnArrival());
    EXPECT_FALSE(RateRule::OfferOnArrival());
}

TEST(QuitBox, QuitsOnlyOnYes) {
    TestGame game{{.save = kAtHome}};
    game.Until("MainHome");
    // Copying into std::string makes the comparison below go by text and not by pointer. noBtn
    // comes first because a quit, once requested, would spoil its check.
    for (const std::string button : {"noBtn", "yesBtn"}) {
        QuitBox::Setup();
        game.Until("QuitBox");
        game.Tap(button);
        EXPECT_EQ(Engine::Instance().IsQuitting(), button == "yesBtn");
    }
}
