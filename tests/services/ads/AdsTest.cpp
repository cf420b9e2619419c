/*
 * Runs rewarded videos, interstitials and banners against two simulated networks whose supply and
 * faults each test sets. AdGame brings the game home with its ads loaded and records the callbacks
 * of a video request as letters, so that a string such as "Rc" states both which ones ran and in
 * what order. Time and remote settings are then varied to check the pacing, the click caps and the
 * retries.
 */
#include <sstream>

#include "core/app/GameController.h"
#include "core/data/DataManager.h"
#include "core/text/Localization.h"
#include "drive/Script.h"
#include "engine/ui/Fade.h"
#include "home/shop/InappBox.h"
#include "platform/Platform.h"
#include "services/ads/AdUnits.h"
#include "services/ads/AdmobAds.h"
#include "services/ads/InterstitialPacing.h"
#include "services/ads/house/HouseBanner.h"
#include "support/TestGame.h"

using namespace game;
using enum platform::AdSupply;
using platform::AdSupply;

namespace {

constexpr auto kPriority = "on_off_load_priovity_key_admob_1";

/// The game at home, with its ads loaded.
class AdGame : public TestGame {
public:
    explicit AdGame(GameSetup setup = {}) : TestGame(WithHome(std::move(setup))) {
        Until("MainHome");
        Reload();
    }

    void Reload() {
        Ads().ReloadAds();
        // The ads do not load within the call; these frames give the results time to arrive.
        Frames(5);
    }

    /// Writes the callbacks that run into `calls`: the reward as `paid`, n for not loaded and c for closed.
    void AskForVideo(char paid = 'R') {
        Ads().ShowVideoReward(Note(paid), Note('n'), Note('c'), ActionWatchVideo::Replay);
    }

    static AdmobAds& Ads() { return *AdmobAds::Instance(); }
    static bool HasBanner() { return static_cast<bool>(Scene::Instance().Find<HouseBanner>()); }
    bool Says(std::string_view key) const { return Shows(Localization::Get(key)); }

    std::string calls;

private:
    static GameSetup WithHome(GameSetup setup) {
        // merge keeps what the test has set itself. Dating TODAY_ADS on the game's own day keeps
        // the saved click counts from being cleared as a past day's.
        setup.save.merge(Save{{"CURRENT_LEVEL", 4}, {"TODAY_ADS", "2027-03-01 00:00:01"}});
        return setup;
    }

    Action Note(char call) {
        return {&asker, [this, call] { calls += call; }};
    }

    // Declared after calls and therefore destroyed before it, and both go before the TestGame base
    // does.
    const Referable asker{};
};

}  // namespace

TEST(RewardedVideo, GoesDownTheFallbackChain) {
    struct Case {
        AdSupply primary, fallback;
        std::string ad, atOnce, finished, skipped;
    };
    // With no rewarded video on either network an interstitial stands in, and it pays even when
    // skipped. In the last row n and R both come at once, before the ad is over.
    for (const Case& row : {Case{All, All, "rewarded", "", "Rc", "c"},
                            {Interstitial, All, "rewarded", "", "R", ""},
                            {Interstitial, Interstitial, "interstitial", "", "R", "R"},
                            {Interstitial, None, "interstitial", "nR", "nR", "nR"}}) {
        SCOPED_TRACE(fmt::format("{} then {}", static_cast<int>(row.primary), static_cast<int>(row.fallback)));
        AdGame game{{.settings = {.adsPrimary = row.primary, .adsFallback = row.fallback}}};
        for (const bool finishes : {true, false}) {
            game.calls.clear();
            game.AskForVideo();
            EXPECT_EQ(game.Ad(), row.ad);
            EXPECT_EQ(game.calls, row.atOnce);
            finishes ? game.FinishAd() : game.SkipAd();
            game.Wait(1);
            EXPECT_EQ(game.calls, finishes ? row.finished : row.skipped);
        }
        // One event for each of the two requests, whether the video was finished or not.
        EXPECT_EQ(game.Events("watch_video_game").size(), 2u);
    }
}

TEST(RewardedVideo, TellsThePlayerWhenThereIsNone) {
    struct Case {
        GameSetup setup;
        std::string message, calls;
    };
    // Offline and at 30 clicks the request is turned down before any callback runs. With both
    // networks merely empty, the asker is told n.
    for (const Case& row : {Case{{.settings = {.offline = true}}, "s_NoConnect", ""},
                            {{.save = {{"Amount_VideoReward_Click", 30}}}, "s_NoConnect", ""},
                            {{.settings = {.adsPrimary = None, .adsFallback = None}}, "s_TryAgain", "n"}}) {
        AdGame game{row.setup};
        game.AskForVideo();
        game.Wait(1);
        EXPECT_TRUE(game.Says(row.message)) << row.message;
        EXPECT_EQ(game.calls, row.calls);
        EXPECT_THAT(game.Events("watch_video_game"), testing::IsEmpty());
    }
}

TEST(RewardedVideo, EndsUnpaidWhenItsAdFailsToShow) {
    struct Case {
        AdSupply primary, fallback;
        std::string calls;
    };
    for (const Case& row : {Case{All, All, ""}, {None, All, "n"}, {None, Interstitial, "n"}}) {
        AdGame game{{.settings = {.adsPrimary = row.primary, .adsFallback = row.fallback}}};
        // Both networks still load their ads and then fail on showing them, which is a later point
        // than having none.
        Host().primaryAds.faults.show = Host().fallbackAds.faults.show = {AdFormat::Rewarded, AdFormat::Interstitial};
        game.AskForVideo();
        game.Wait(1);
        EXPECT_EQ(game.Ad(), "none");

        // An interstitial now plays to its end. Had the failed request left its reward behind,
        // this ad would pay it and add an R.
        Host().primaryAds.faults = Host().fallbackAds.faults = {};
        game.Reload();
        ASSERT_TRUE(game.Ads().ShowInterstitial());
        game.FinishAd();
        EXPECT_EQ(game.calls, row.calls);
    }
}

TEST(RewardedVideo, PaysOnlyTheFeatureThatAskedForIt) {
    // With the limit on, the second request is dropped without a word; with it off, B is told n.
    // In neither case is B paid or told of a close.
    for (const auto& [isLimited, calls] : {std::pair{"true", "Ac"}, {"false", "nAc"}}) {
        AdGame game{{.remote = {{"on_limit_request_video", isLimited}}}};
        game.AskForVideo('A');
        game.AskForVideo('B');
        // Keeps another video from loading once the first is over.
        Host().primaryAds.faults.load = {AdFormat::Rewarded};
        game.FinishAd();
        game.Wait(1);
        // Compares the letters without their order.
        EXPECT_THAT(game.calls, testing::UnorderedElementsAreArray(std::string{calls}));
    }
}

TEST(RewardedVideo, PaysOnceItHasPlayedOutSoThatAKillBeforeItIsClosedLosesNothing) {
    for (const AdSupply primary : {All, Interstitial}) {
        const TempFolder killed;
        {
            AdGame game{{.save = {{"GEM", 0}}, .settings = {.adsPrimary = primary}}};
            InappBox::Setup(TypeItem::Gem)->Show();
            game.Until("InappBox");
            ASSERT_TRUE(game.PlayVideoOut("watchVideoBtn"));
            game.CopySaveAsKilled(killed);
        }
        TestGame restarted{{.folder = &killed}};
        // One frame is enough for the restarted game to hold the 3 gems, though the ad was never
        // closed in the first.
        restarted.Frames(1);
        EXPECT_EQ(DataManager::Gem(), 3) << static_cast<int>(primary);
    }
}

TEST(FullScreenAd, PausesTheGameEvenUnderAFadeAndPaysAfterFiveSeconds) {
    AdGame game;
    Fade::To("MainHome", kWhite, 1);
    // The calls add up over the two rounds: closing at 4.9 seconds gives c, and closing at 5.0
    // adds Rc, hence cRc.
    for (const auto& [seconds, calls] : {std::pair{4.9, "c"}, {5.0, "cRc"}}) {
        const int frame = Time::FrameCount();
        game.AskForVideo();
        game.Wait(seconds);
        // A minute on the clock is not a minute of watching: the first round stays unpaid in spite
        // of it.
        game.PassTime(std::chrono::seconds{60});
        game.Back();
        // The frame count stood still while the ad was up, so neither the game nor the fade behind
        // it moved on.
        EXPECT_EQ(Time::FrameCount(), frame);
        EXPECT_EQ(game.Ad(), "none");
        // The callbacks wait for the game to run again, so they need frames after the ad has
        // closed.
        game.Frames(2);
        EXPECT_EQ(game.calls, calls);
    }
}

TEST(FullScreenAd, IsClosedByTheDriverOnlyWhenItIsAnInterstitial) {
    AdGame game;
    const auto run = [&](const std::string& commands) {
        std::istringstream input{commands};
        std::ostringstream answers;
        drive::RunScript(game, input, answers);
        return answers.str();
    };
    // Neither command mentions the ad, yet after each the state reports none: the driver clears an
    // interstitial out of its way.
    for (const std::string command : {"until MainHome", "tap bannerLinkBtn"}) {
        game.Ads().ShowInterstitial();
        EXPECT_THAT(run("state"), testing::HasSubstr(R"("ad":"interstitial")"));
        EXPECT_THAT(run(command + "\nstate"), testing::HasSubstr(R"("ad":"none")"));
    }

    // A rewarded video has to outlast the first command, or the second would find nothing to skip
    // or finish. The choice between them decides the pay, so it is left to the script.
    for (const std::string command : {"ad skip", "ad finish"}) {
        game.AskForVideo();
        run("until MainHome\n" + command + "\nwait 1");
    }
    EXPECT_EQ(game.calls, "cRc");
    // With no ad on screen the command fails instead of passing unnoticed.
    EXPECT_THROW(run("ad finish"), drive::Failure);
}

TEST(Interstitial, IsPacedByWinsAndByTime) {
    struct Case {
        int level;
        std::map<std::string, std::string> remote;
        /// A letter for each win: w comes soon after the last, and l more than ninety seconds later.
        std::string wins, ads;
    };
    // In the second row every second win shows an ad: the 2nd, 4th and 6th. The 5th comes late and
    // shows one as well, without shifting that count. The rows after it switch off one of the two
    // rules or change the step to 3, and at level 5 neither rule applies.
    for (const Case& row : {Case{5, {}, "wwll", "...."},
                            {6, {}, "wwwwlww", ".#.###."},
                            {6, {{"on_off_win_x_level_show_ads_on_time_out", "false"}}, "llll", ".#.#"},
                            {6, {{"on_off_win_x_level_show_ads", "false"}}, "wwlww", "..#.."},
                            {6, {{"x_level_win_show_ads", "3"}}, "wwwwww", "..#..#"}}) {
        AdGame game{{.remote = row.remote}};
        DataManager::CurrentLevel.Set(row.level);
        std::string ads;
        for (const char win : row.wins) {
            // Moves the timer on directly, which spares the test ninety seconds of frames for each
            // late win.
            if (win == 'l') GameController::Instance()->countdownAds += 90;
            CheckShowInitial();
            ads += game.Ad() == "interstitial" ? '#' : '.';
            // The ad has to go before the next win, or it would be counted again there.
            game.CloseInterstitial();
            game.Frames(2);
        }
        EXPECT_EQ(ads, row.ads) << row.wins;
    }
}

TEST(Interstitial, ComesFromEitherNetworkUnlessCappedOrRemoved) {
    struct Case {
        GameSetup setup;
        bool isPrimary, isShown;
    };
    // Ten clicks are still within the cap and eleven are not. In the last row an ad is on screen
    // although the call returns false, because the result speaks for the primary network alone.
    for (const Case& row : {Case{{.save = {{"Amount_Inter_Click", 10}}}, true, true},
                            {{.save = {{"Amount_Inter_Click", 11}}}, false, false},
                            {{.save = {{"REMOVE_ADS", 1}}}, false, false},
                            {{.settings = {.adsPrimary = None}}, false, true}}) {
        AdGame game{row.setup};
        EXPECT_EQ(game.Ads().ShowInterstitial(), row.isPrimary);
        EXPECT_EQ(game.Ad() == "interstitial", row.isShown);
    }
}

TEST(Ads, CountClicksAndForgetThemTheNextDay) {
    // Each count starts one click short of its cap, so the single taps below reach it: 10 + 1 for
    // the banner and 29 + 1 for the video.
    AdGame game{{.save = {{"Amount_Baner_Click", 10}, {"Amount_VideoReward_Click", 29}}}};
    game.AskForVideo();
    game.Tap("adLinkBtn");
    game.SkipAd();
    game.Ads().ShowInterstitial();
    game.Tap("adLinkBtn");
    game.SkipAd();
    game.Tap("bannerLinkBtn");
    // On the same day the check must leave the counts alone.
    game.Ads().CheckResetCaping();
    game.Frames(1);
    EXPECT_FALSE(game.HasBanner());
    EXPECT_EQ(AdmobAds::amountInterClick(), 1);
    EXPECT_EQ(AdmobAds::amountVideoRewardClick(), 30);

    // Fourteen hours carry the clock into the next day, past the date in TODAY_ADS.
    game.PassTime(std::chrono::hours{14});
    game.Ads().CheckResetCaping();
    game.Reload();
    EXPECT_TRUE(game.HasBanner());
    EXPECT_EQ(AdmobAds::amountInterClick() + AdmobAds::amountVideoRewardClick(), 0);
}

TEST(Ads, RetryTheLowUnitsOnceAndLaterWhenToldTo) {
    AdGame game{{.remote = {{kPriority, "true"}, {"Is_Delay_reload_ads", "true"}}}};
    platform::AdNetwork& network = Host().primaryAds;
    // These three units alone fail, so whatever loads below comes from another unit.
    network.faults.loadOfUnit = {Config::Admob_Interstitial_ID(), Config::Admob_Banner_ID(), Config::Admob_Reward_ID()};
    const auto loseAllAndReload = [&] {
        // The constructor has already loaded both formats, and those ads would satisfy the checks
        // below.
        network.Destroy(AdFormat::Interstitial);
        network.Destroy(AdFormat::Rewarded);
        game.Reload();
    };

    loseAllAndReload();
    EXPECT_TRUE(game.HasBanner());
    // The banner was back at once, but the other two wait about ten seconds: nothing at 9.5, both
    // at 10.5.
    game.Wait(9.5);
    EXPECT_FALSE(game.Ads().IsShowInterstitial() || game.Ads().IsLoadedVideoReward());
    game.Wait(1);
    EXPECT_TRUE(game.Ads().IsShowInterstitial() && game.Ads().IsLoadedVideoReward());

    // Now no unit loads at all, so the delayed retry fails as well.
    network.faults.load = {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Banner};
    loseAllAndReload();
    game.Wait(11);
    // The network recovers only after the retry has been spent. Another eleven seconds bring
    // nothing, which shows that there is no second one.
    network.faults = {};
    game.Wait(11);
    EXPECT_FALSE(game.Ads().IsShowInterstitial() || game.Ads().IsLoadedVideoReward() || game.HasBanner());
}

TEST(Banner, ShowsOnlyOutsideLevels) {
    struct Case {
        GameSetup setup;
        bool isShown;
    };
    // The last two rows differ in the remote switch: with the primary network empty, it is what
    // lets a banner come from the other one.
    for (const Case& row :
         {Case{{.remote = {{"size_banner", "7"}}}, true},
          {{.save = {{"REMOVE_ADS", 1}}}, false},
          {{.settings = {.adsPrimary = None}}, false},
          {{.remote = {{"on_off_load_ironsource_banner", "true"}}, .settings = {.adsPrimary = None}}, true}}) {
        AdGame game{row.setup};
        EXPECT_EQ(game.HasBanner(), row.isShown);

        GameController::Instance()->isSceneGamePlay = true;
        // The old banner has to go first, or the check could not tell it from one that the reload
        // brought up.
        game.Ads().DestroyBanner();
        game.Reload();
        EXPECT_FALSE(game.HasBanner());
    }
}
