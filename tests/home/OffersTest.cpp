/*
 * Checks the starter pack, the premium membership, the video offer and the side menu by playing
 * through them from home. OfferGame fills in saves and settings that keep other popups away, so a
 * test can compare the whole popup list with what it expects. Most tests move the clock or buy
 * something, call Arrive to come home anew, and then read the popups, the balances and the
 * buttons. Time adds up within a test, so the order of its steps is part of the check.
 */
#include "core/app/DataContains.h"
#include "core/time/Steadwick.h"
#include "engine/navigation/NavAgent.h"
#include "engine/ui/Button.h"
#include "gameplay/player/PlayerController.h"
#include "home/characters/DataPlayer.h"
#include "home/menu/ButtonGroupMove.h"
#include "home/offers/BuyStarterPack.h"
#include "home/packs/IapController.h"
#include "home/screen/HomeController.h"
#include "rewards/QuietLevel.h"
#include "services/ads/AdmobAds.h"
#include "support/PlaysAs.h"

using namespace game;
using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

namespace {

/// A game at home, where only the offers under test pop up.
class OfferGame : public TestGame {
public:
    explicit OfferGame(GameSetup setup = {}) : TestGame(WithoutOthers(std::move(setup))) { Until("MainHome"); }

    /// Comes home anew, and waits for what pops up.
    std::vector<std::string> Arrive() {
        Context::FadeTo("MainHome");
        // Lets the scene change get under way, so that the wait below is for the new home and not
        // met by the one being left.
        Frames(2);
        Until("MainHome");
        // Offers come up only after home has appeared, so the list is read a little later.
        Wait(1.5);
        return Popups();
    }

    // Needs the side menu closed. While it is open, tests tap its entries directly.
    void OpenEntry(const std::string& entry) {
        Tap("menuBtn");
        Until("ButtonGroupMove");
        Tap(entry);
    }

    /// Enters the level with the character on trial, or without it.
    void AnswerTryOut(const std::string& button) {
        Tap("btPlay");
        Until("TryPlayerBox");
        Tap(button);
        Until("Games");
    }

    void Win() {
        KillGuards();
        RunUntil([this] { return std::ranges::count(Popups(), "EndGameBox") > 0; }, 10);
    }

private:
    static GameSetup WithoutOthers(GameSetup setup) {
        // insert keeps keys that are already there, so a test's own values win: a save with
        // CURRENT_LEVEL 6 stays at 6, and only a save without one gets 4.
        setup.save.insert({{"CURRENT_LEVEL", 4}, {"rated_5_star", 1}});
        // No test here comes near level 1000, which keeps these popups from starting.
        setup.remote.insert({{"level_start_show_boots", "1000"},
                             {"level_start_show_daily_login", "1000"},
                             {"level_start_show_popup_ads", "1000"},
                             {"levels_show_starter_pack_end_game", "2.6"}});
        return setup;
    }
};

const IAPPack& Pack(TypePackIAP type) { return *IapController::Instance()->inappDatabase->GetPack(type); }

}  // namespace

TEST(StarterPack, ItsCharacterIsTriedBoughtOnceAndThenPlayed) {
    OfferGame game{{.save = {{"CURRENT_LEVEL", 6}, {"REMOVE_ADS", 1}}}};
    game.AnswerTryOut("tryBtn");
    ExpectToPlayAs(6);
    game.Win();
    game.Until("StaterPackBox");
    EXPECT_EQ(DataManager::LevelShownStarterPack(), 6);
    EXPECT_TRUE(game.Shows("$7.99") && game.Shows("$1.99"));
    // Playing on trial does not change the chosen character: the level ran with 6, but the saved
    // choice is still 0.
    EXPECT_EQ(DataManager::CurrentIDPlayer(), 0);

    const int gems = DataManager::Gem();
    // The exact gem sum and the single RewardIAPBox below show that one purchase goes through,
    // however often the button is pressed.
    game.Hammer("buyBtn");
    EXPECT_THAT(game.Popups(), ElementsAre("EndGameBox", "RewardIAPBox"));
    EXPECT_EQ(DataManager::Gem(), gems + Pack(TypePackIAP::STARTER_PACK).GetAmount(TypeItem::Gem));
    EXPECT_TRUE(DataManager::IsBoughtStarterPack());

    // The trial is over by now, so playing as 6 in the next level comes from owning the character.
    game.Arrive();
    game.Tap("btPlay");
    game.Until("Games");
    ExpectToPlayAs(6);
}

TEST(StarterPack, IsNotOfferedAfterADeclinedTryOutEvenIfAnEarlierOneWasLeft) {
    OfferGame game{{.save = {{"CURRENT_LEVEL", 6}, {"REMOVE_ADS", 1}}}};
    // This trial is left in mid-level. Declining the next one must clear it, or the level would
    // run with character 6 and the win would bring up the pack.
    game.AnswerTryOut("tryBtn");
    game.Arrive();
    game.AnswerTryOut("lateBtn");
    ExpectToPlayAs(0);
    game.Win();
    EXPECT_THAT(game.Popups(), ElementsAre("EndGameBox"));
}

TEST(StarterPack, IsBoughtFromItsCardInTheCharacterShop) {
    OfferGame game;
    game.Tap("btUpgradePlayer");
    game.Tap("prizeHeroesTab");
    game.Tap("openPack");
    game.Tap("buyBtn");
    game.Tap("claimBtn");
    game.Wait(1);
    EXPECT_EQ(DataManager::CurrentIDPlayer(), 6);
    EXPECT_THAT(game.Buttons(), Not(Contains("openPack")));
}

TEST(Offers, CountAsBoughtUnderTheirSaleIdsButNotForOtherProducts) {
    OfferGame game;
    for (const TypePackIAP type : {TypePackIAP::STARTER_PACK, TypePackIAP::PREMIUM}) {
        // The cast changes the entry in the controller's own database rather than a copy. Both
        // packs get the same sale id, so buying the first must not make the second count as
        // bought.
        auto& pack = const_cast<IAPPack&>(Pack(type));
        pack.isSale = true;
        pack.idSale = "spring";
    }
    BuyStarterPack::Setup();
    game.Tap("btnClaim");
    game.Until("StaterPackBox");
    game.Tap("buyBtn");
    EXPECT_TRUE(DataManager::IsBoughtStarterPack());

    game.Arrive();
    game.OpenEntry("premiumEntry");
    // Buys another product while the premium screen is open. A screen that took any successful
    // purchase for its own would wrongly count premium as bought.
    IapController::Instance()->BuyProduct(TypePackIAP::GEM_1);
    game.Tap("claimBtn");
    EXPECT_FALSE(DataManager::IsBoughtPremium());
    game.Tap("btnBuy");
    EXPECT_TRUE(DataManager::IsBoughtPremium());
}

TEST(Premium, PaysOnceADayFromTheNextDayOnAndEndsAfterThirty) {
    OfferGame game;
    const IAPPack& pack = Pack(TypePackIAP::PREMIUM);
    int gems = DataManager::Gem() + pack.GetAmount(TypeItem::Gem);
    game.OpenEntry("premiumEntry");
    game.Until("Premium");
    game.Hammer("btnBuy");
    EXPECT_EQ(DataManager::Gem(), gems);
    game.Tap("claimBtn");
    // The menu is still open behind the claimed reward, so the entry can be tapped without opening
    // it again.
    game.Tap("premiumEntry");
    game.Until("Premium");
    EXPECT_THAT(game.Buttons(), Contains("btnBuy")) << "a member is offered it as anyone is";

    struct Case {
        int day;
        bool pays;
    };
    int today = 0;
    // Days count from the purchase. Day 0 pays nothing more, a second arrival on day 1 pays
    // nothing, and days that were missed are not made up for: arriving on day 5 after day 1 pays
    // for one day. Day 29 is the last that pays.
    for (const auto [day, pays] : {Case{0, false}, {1, true}, {1, false}, {5, true}, {29, true}, {30, false}}) {
        // PassTime takes a step, not a date: exchange returns the previous day, so going from day
        // 5 to day 29 passes 24 days.
        game.PassTime(24h * (day - std::exchange(today, day)));
        EXPECT_EQ(game.Arrive().size(), pays ? 1 : 0) << "day " << day;
        if (pays) gems += pack.GetAmount(TypeItem::GemPerDay);
        EXPECT_EQ(DataManager::Gem(), gems) << "day " << day;
        EXPECT_EQ(DataManager::IsBoughtPremium(), day < 30) << "day " << day;
    }
}

TEST(Premium, IsOfferedWithoutEnergyEveryThreeHoursAndBeforeTheVideo) {
    OfferGame game{{.remote = {{"level_start_show_popup_ads", "4"}}}};
    EXPECT_THAT(game.Arrive(), IsEmpty());
    GamePlayController::IsHasPlayed = true;
    // The waits add up: 170 minutes after the first offer is still under three hours, so the video
    // comes instead, and 10 more minutes make the 180 at which premium returns.
    for (const auto& [wait, offer] : {std::pair{0min, "Premium"}, {170min, "WatchVideo"}, {10min, "Premium"}}) {
        game.PassTime(wait);
        DataManager::AddEnergy(-DataManager::Energy(), false);
        // Time has passed, so units may be overdue. Setting the next one a minute ahead keeps
        // energy at zero during the arrival.
        DataManager::EnergySpawnLastTime.Set(Steadwick::Now() + 1min);
        game.RunUntil([] { return AdmobAds::Instance()->IsLoadedVideoReward(); }, 30);
        EXPECT_THAT(game.Arrive(), ElementsAre(offer)) << wait.count();
    }
}

TEST(VideoOffer, KeepsToItsPaceAndQuotaAndPaysOnlyForAWholeVideo) {
    OfferGame game{{.remote = {{"level_start_show_popup_ads", "4"},
                               {"amount_show_popup_ads_in_day", "2"},
                               {"reward_coin_video_girl", "350.x"}}}};
    const auto isOfferedAfter = [&](std::chrono::seconds time) {
        game.PassTime(time);
        // Waits for a video to load, so that a missing offer is down to its pace or quota and not
        // to an empty ad slot.
        game.RunUntil([] { return AdmobAds::Instance()->IsLoadedVideoReward(); }, 30);
        return game.Arrive() == std::vector<std::string>{"WatchVideo"};
    };
    const int coins = DataManager::Coin();
    const int gems = DataManager::Gem();
    EXPECT_FALSE(isOfferedAfter(0s)) << "no level has been played";
    GamePlayController::IsHasPlayed = true;

    ASSERT_TRUE(isOfferedAfter(0s));
    game.Tap("btnWatch");
    // A skipped video pays nothing. The sums further down are taken from the balances before it,
    // so a payment here would show there.
    game.SkipAd();
    EXPECT_THAT(game.Buttons(), ElementsAre("closeBtn"));
    EXPECT_FALSE(isOfferedAfter(2min));

    // 2 + 1 minutes after the first offer, the three-minute pace is met.
    ASSERT_TRUE(isOfferedAfter(1min));
    game.Hammer("btnWatch");
    game.FinishAd();
    game.Wait(2);
    EXPECT_EQ(game.Ad(), "none");
    EXPECT_THAT(game.Popups(), IsEmpty());
    EXPECT_EQ(DataManager::Coin(), coins + 300);
    EXPECT_EQ(DataManager::Gem(), gems + 2);

    // Five minutes would satisfy the pace, but both offers of the day are used up. A day later the
    // quota starts afresh.
    EXPECT_FALSE(isOfferedAfter(5min));
    EXPECT_TRUE(isOfferedAfter(24h));
}

TEST(SideMenu, EveryEntryOpensItsScreenAndTheBadgeFollowsTheCalendar) {
    OfferGame game;
    const Ref<ButtonGroupMove> menu = HomeController::Instance()->buttonGroupMove;
    const ButtonGroupItem& calendar = *menu->GetButtonByType(ButtonGroupType::DailyLogin);
    EXPECT_TRUE(calendar.HasNews());
    game.Tap("menuBtn");
    game.Until("ButtonGroupMove");
    for (const auto& [entry, popup] : {std::pair{"starterPackEntry", "StaterPackBox"},
                                       {"premiumEntry", "Premium"},
                                       {"shopEntry", "InappBox"},
                                       {"rateEntry", "RateBox"},
                                       {"settingsEntry", "SettingBox"}}) {
        game.Tap(entry);
        game.Until(popup);
        // Going back returns to the open menu, where the next entry can be tapped straight away.
        game.Back();
    }
    game.Tap("dailyLoginEntry");
    game.Tap("btnCollect");
    game.RunUntil([&] { return !calendar.HasNews(); }, 5);
    EXPECT_FALSE(calendar.HasNews());

    game.Tap("starterPackEntry");
    game.Tap("buyBtn");
    // The entry goes with the purchase itself, before the reward is claimed.
    EXPECT_FALSE(menu->GetButtonByType(ButtonGroupType::Starterpack)->trans->IsActive());
    game.Tap("claimBtn");
    game.Tap("outsideBtn");
    EXPECT_THAT(game.Popups(), IsEmpty());
}

TEST(SideMenu, RemoveAdsEndsBannersAndInterstitials) {
    OfferGame game{{.save = {{"CURRENT_LEVEL", 15}}}};
    const auto hasBanner = [&] { return std::ranges::count(game.Buttons(), "bannerLinkBtn") > 0; };
    const auto getsInterstitial = [&] {
        // The same wait comes before both requests. It is enough for an ad before the purchase, so
        // the refusal afterwards is due to the purchase.
        game.Wait(120);
        GameController::Instance()->ShowInterstitial(true);
        return game.RunUntil([&] { return game.Ad() == "interstitial"; }, 3);
    };
    ASSERT_TRUE(getsInterstitial());
    game.CloseInterstitial();
    AdmobAds::Instance()->ShowBanner();
    // The banner must be up first, or its absence after the purchase would prove nothing.
    ASSERT_TRUE(game.RunUntil(hasBanner, 10));

    game.OpenEntry("noAdsEntry");
    game.Tap("claimBtn");
    game.Wait(1);
    EXPECT_THAT(game.Buttons(), Not(Contains("noAdsEntry")));
    EXPECT_FALSE(hasBanner());
    game.Arrive();
    EXPECT_FALSE(getsInterstitial());
    EXPECT_FALSE(hasBanner());
}
