/*
 * Plays the lucky wheel and the online reward chain through their popups and checks that balances
 * change by what the screens showed. PrizeGame opens the wheel and turns a claimed popup into a
 * Wallet, Rigged fixes what the wheel draws, and RunAt puts a run at a chosen time on a shared
 * save folder. Tests of restarts end one game before they start the next on that folder, or on a
 * copy taken as if the app had been killed.
 */
#include "core/app/GameController.h"
#include "core/popups/BaseScenes.h"
#include "core/text/Localization.h"
#include "core/time/TimeManager.h"
#include "gameplay/player/PlayerController.h"
#include "home/characters/DataPlayer.h"
#include "rewards/DailyGame.h"
#include "rewards/lucky_spin/ItemSpin.h"
#include "rewards/lucky_spin/LuckySpinDataBase.h"
#include "rewards/online/ElementOnlineReward.h"
#include "rewards/online/OnlineRewardController.h"
#include "rewards/popup/RewardElement.h"
#include "support/PlaysAs.h"

using namespace daily;
using namespace std::chrono_literals;
using enum TypeItem;

namespace {

class PrizeGame : public DailyGame {
public:
    explicit PrizeGame(GameSetup setup) : DailyGame(WithoutCalendar(std::move(setup))) {}

    bool Offers(const std::string& button) const { return std::ranges::count(Buttons(), button) > 0; }

    void OpenWheel() {
        Tap("btnLuckySpin");
        Until("LuckySpin");
    }

    /// Claims the reward that is coming, and gives what its popup said.
    Wallet ClaimReward(bool isDoubled = false) {
        Until("PopupRewardBase");
        Wallet shown;
        // The cells are read before any button is pressed, so this sum holds the amounts before
        // doubling.
        for (const auto& cell : Scene::Instance().FindAll<RewardElement>()) shown = Plus(shown, ShownOn(*cell));
        if (isDoubled) {
            Hammer("watchVideoX2Btn");
            FinishAd();
            Wait(1);
        } else {
            // The back key must not lose the reward: claimBtn still has to be there after it.
            Back();
            Tap("claimBtn");
        }
        Wait(0.2);
        // The flag adds 0 or 1, so 3 gems on the popup come back as 6 after the video.
        return Plus({}, shown, 1 + isDoubled);
    }

private:
    static GameSetup WithoutCalendar(GameSetup setup) {
        setup.remote.insert({"level_start_show_daily_login", "1000"});
        return setup;
    }
};

/// A run on that save, so long after ten o'clock on the first day.
GameSetup RunAt(const TempFolder& folder, std::chrono::seconds later, Save save = {}) {
    // The setup keeps only a pointer, so the folder must outlive the games that run on it.
    GameSetup setup{.save = std::move(save), .folder = &folder};
    setup.settings.simulated.emplace().now += later;
    // The seed follows the offset, so runs at different times get different seeds and each can be
    // repeated: 25 minutes gives 1500.
    setup.settings.seed = static_cast<int>(later.count());
    return setup;
}

/// A wheel that all but always draws this row.
GameSetup Rigged(const std::string& item, int amount) {
    const std::string gems = R"({"item": "Gem", "amount": 3, "weight": 1})";
    const std::string row = fmt::format(R"({{"item": "{}", "amount": {}, "weight": 1000000}})", item, amount);
    // The gem row has one chance in 1000001. The chest has no other row, so it pays 3 gems, and
    // the 20 gems become 23 where a test opens one chest and spends none.
    return {.save = {{"GEM", 20}},
            .assets = {{"tables/LuckySpin.json",
                        fmt::format(R"({{"rewards": [{}, {}], "rewardsChest": [{}]}})", row, gems, gems)}}};
}

const ItemSpin& CellUnderPointer() {
    // The pointer is taken to be at the top of the wheel, so the cell whose icon stands highest is
    // the one drawn. The wheel must be open, as ranges::max needs at least one cell.
    const auto height = [](const Ref<ItemSpin>& cell) { return cell->IconPosition().y; };
    return *std::ranges::max(Scene::Instance().FindAll<ItemSpin>(), {}, height);
}

}  // namespace

TEST(LuckySpin, DaysOfSpinsWithRestartsPayWhatTheWheelShowed) {
    struct Visit {
        std::chrono::minutes at;
        bool hasFreeSpin;
        std::string videosLeft;
        int videosToWatch;
    };
    const TempFolder folder;
    Wallet expected;
    int spins = 0;
    // A visit says when it starts, what must be on offer, and how many videos it then watches. The
    // first uses up all 10, which are still gone at 25 minutes and back at 40. The two watched at
    // 40 leave 8 at 179. The free spin used at the start is not back at 179 but is at 182.
    for (const auto& [at, hasFreeSpin, videosLeft, videosToWatch] : {Visit{0min, true, "10/10", 10},
                                                                     {25min, false, "0/10", 0},
                                                                     {40min, false, "10/10", 2},
                                                                     {179min, false, "8/10", 0},
                                                                     {182min, true, "8/10", 1},
                                                                     {24h, true, "10/10", 1},
                                                                     {72h, true, "10/10", 0}}) {
        SCOPED_TRACE(at.count());
        PrizeGame game{RunAt(folder, at)};
        // Taken once, in the first run. From then on each run must start with exactly what the run
        // before it left.
        if (expected.empty()) expected = Balances();
        ASSERT_EQ(Balances(), expected);
        game.OpenWheel();
        ASSERT_EQ(game.Offers("btnFree"), hasFreeSpin);
        EXPECT_TRUE(game.Shows(videosLeft));
        EXPECT_EQ(game.Offers("btnAds"), videosLeft != "0/10");

        // Index -1 stands for the free spin, so the first visit makes 11 spins, from -1 to 9.
        for (int i = hasFreeSpin ? -1 : 0; i < videosToWatch; ++i) {
            game.Hammer(i < 0 ? "btnFree" : "btnAds");
            if (i >= 0) game.FinishAd();
            // Every third spin is doubled and every fifth earns the chest. The visits add up to 18
            // spins, of which spin 15 is both.
            const int times = ++spins % 3 == 0 ? 2 : 1;
            Wallet shown = game.ClaimReward(times == 2);
            // The wheel shows the single amount, so a doubled 6 is looked up as 3.
            for (const auto& [item, amount] : shown) EXPECT_TRUE(CellUnderPointer().Shows({item, amount / times}));
            if (spins % 5 == 0) {
                shown = Plus(shown, game.ClaimChest());
                game.OpenWheel();  // The back key after the claim has closed it.
            }
            expected = Plus(expected, shown);
            ASSERT_EQ(Balances(), expected);
            EXPECT_TRUE(game.Shows(fmt::format("{}/5", spins % 5)));
        }
        EXPECT_FALSE(game.Offers("btnFree"));
    }
}

TEST(LuckySpin, OnlyHonestTimeEndsTheWaits) {
    GameSetup setup = Rigged("Coin", 100);
    // With one video in a turn, the free spin and the video below leave both buttons waiting.
    setup.remote["lucky_spin_sum_watch_ads_in_turn"] = "1";
    PrizeGame game{setup};
    game.OpenWheel();
    game.Tap("btnFree");
    game.ClaimReward();
    game.Tap("btnAds");
    game.FinishAd();
    game.ClaimReward();

    // ShiftClock moves only what the device reads, first 50 hours ahead and then to 50 behind the
    // start. Neither may end a wait, even when the wheel is closed and opened again.
    for (const auto shift : {+50h, -100h}) {
        game.ShiftClock(shift);
        game.CloseInterstitial();
        game.Wait(2);
        game.Tap("closeBtn");
        game.OpenWheel();
        EXPECT_FALSE(game.Offers("btnFree") || game.Offers("btnAds"));
    }
    // Here time really passes. After 31 minutes the video is back, and after 181 in all the free
    // spin is too, on a wheel that was not reopened in between.
    for (const auto& [wait, isFree] : {std::pair{31min, false}, {150min, true}}) {
        game.PassTime(wait);
        game.CloseInterstitial();
        game.Wait(2);
        EXPECT_TRUE(game.Offers("btnAds"));
        EXPECT_EQ(game.Offers("btnFree"), isFree);
        // The video count reads 1/1 in both rounds, and the free spin adds a second 1/1 once it is
        // back.
        EXPECT_EQ(std::ranges::count(game.Texts(), "1/1"), 1 + isFree);
    }
}

TEST(LuckySpin, ItsCharacterIsWonOnceAndCanBePlayed) {
    PrizeGame game{Rigged("Character", 25)};
    game.Tap("btUpgradePlayer");
    game.Until("UpgradePlayerBox");
    game.Tap("prizeHeroesTab");
    EXPECT_TRUE(game.RunUntil([&] { return game.Offers("btnSpin"); }, 2));
    game.Tap("btnSpin");
    game.Until("LuckySpin");
    game.Tap("btnFree");
    game.Until("PopupRewardBase");
    EXPECT_FALSE(game.Offers("watchVideoX2Btn"));
    game.ClaimReward();

    // The row turns into gems on its own cell, and from then on lands on the cell of gems.
    for (const int cell : {0, 3}) {
        const int gems = DataManager::Gem();
        game.Hammer("btnGem");
        EXPECT_EQ(game.ClaimReward(true), (Wallet{{Gem, 6}}));
        // The spin costs 2 gems and the prize of 3 is doubled, a net gain of 4 in each round.
        EXPECT_EQ(DataManager::Gem(), gems - 2 + 6);
        EXPECT_EQ(CellUnderPointer().Id(), cell);
    }
    EXPECT_TRUE(Tables().luckySpinDataBase->GetRewardCharacter());

    game.Back();
    game.Wait(1);
    EXPECT_THAT(game.Popups(), testing::ElementsAre("UpgradePlayerBox"));
    EXPECT_FALSE(game.Offers("btnSpin"));
    game.Back();
    game.Tap("btPlay");
    game.Until("Games");
    ExpectToPlayAs(Tables().dataPlayer->GetPlayerLuckySpin()->ID);
}

TEST(LuckySpin, NeitherARowWithoutACellNorClosingBeforeTheChestLocksIt) {
    GameSetup setup = Rigged("Coin", 7);
    // Four spins are already counted, so the next one is the fifth and earns the chest.
    setup.save["lucky_spin_accumulation"] = 4;
    PrizeGame game{setup};
    game.OpenWheel();
    game.Tap("btnFree");
    EXPECT_EQ(game.ClaimReward(), (Wallet{{Coin, 7}}));
    game.Back();
    game.Until("OpenChestController");
    game.Tap("btnClaim");
    game.OpenWheel();
    EXPECT_TRUE(game.Shows("0/5"));
    EXPECT_FALSE(BaseScenes::isLockEscape);

    // Leaves exactly 1 gem, which is less than the 2 a spin costs. The shop must open instead, and
    // the gem must stay.
    DataManager::AddGem(1 - DataManager::Gem(), false);
    game.Tap("btnGem");
    game.Until("InappBox");
    EXPECT_EQ(DataManager::Gem(), 1);
}

TEST(LuckySpin, AKillWithItsChestOpenPaysThatChestOnceAndStartsTheCountAgain) {
    const TempFolder killed;
    {
        GameSetup setup = Rigged("Coin", 7);
        setup.save["lucky_spin_accumulation"] = 4;
        PrizeGame game{setup};
        game.OpenWheel();
        game.Tap("btnFree");
        game.ClaimReward();
        game.Until("OpenChestController");
        // The copy is taken while the chest is open and its claim button has not been tapped.
        game.CopySaveAsKilled(killed);
    }
    // The second start would show a payment that repeats: the balance must stay at 20 + 3.
    for (int start = 0; start < 2; ++start) {
        const PrizeGame game{{.folder = &killed}};
        EXPECT_EQ(DataManager::Gem(), 23);
        EXPECT_EQ(DataManager::LuckySpinAccumulationSpin(), 0);
    }
}

TEST(LuckySpin, ItsFifthPrizeLeftUnclaimedByAKillOrAQuitStillGivesTheChestOnce) {
    for (const bool isKilled : {true, false}) {
        SCOPED_TRACE(isKilled);
        const TempFolder folder;
        const TempFolder killed;
        GameSetup setup = Rigged("Coin", 7);
        {
            setup.save["lucky_spin_accumulation"] = 4;
            setup.folder = &folder;
            PrizeGame game{setup};
            game.OpenWheel();
            game.Tap("btnFree");
            game.Until("PopupRewardBase");
            // The reward popup is still open here. A kill is the save as it stands at this moment,
            // while a quit is the end of this block, where the game is destroyed.
            if (isKilled) game.CopySaveAsKilled(killed);
        }
        // The restarts get their balances and count from the folder alone. The rigged tables stay
        // in the setup, so the chest is still worth 3 gems.
        setup.save.clear();
        setup.folder = isKilled ? &killed : &folder;
        for (int start = 0; start < 2; ++start) {
            const PrizeGame game{setup};
            EXPECT_EQ(DataManager::Gem(), 23);
            EXPECT_EQ(DataManager::LuckySpinAccumulationSpin(), 0);
        }
    }
}

TEST(LuckySpin, AKillAfterTheVideoThatDoublesABoostKeepsBothHalves) {
    const TempFolder killed;
    {
        PrizeGame game{Rigged("Drone", 2)};
        game.OpenWheel();
        game.Tap("btnGem");
        game.Until("PopupRewardBase");
        // The video is over, but nothing on the popup is tapped before the copy is taken.
        ASSERT_TRUE(game.PlayVideoOut("watchVideoX2Btn"));
        game.CopySaveAsKilled(killed);
    }
    const PrizeGame game{{.folder = &killed}};
    EXPECT_EQ(DataManager::Gem(), 18);
    // One drone from the start, and the prize of 2 twice over.
    EXPECT_EQ(Balances()[Drone], 1 + 2 * 2);
}

TEST(OnlineReward, EachDayPaysTheChainOnceAcrossRestarts) {
    const TempFolder folder;
    Wallet expected;
    // Three runs a day, of three steps each.
    for (int run = 0; run < 9; ++run) {
        SCOPED_TRACE(run);
        // The quotient is the day and the remainder the run within it: run 4 starts after 24h + 2h
        // and plays steps 3 to 5.
        PrizeGame game{RunAt(folder, run / 3 * 24h + run % 3 * 2h)};
        if (run == 0) expected = Balances();
        ASSERT_EQ(Balances(), expected);
        game.Tap("openRewardBtn");
        for (int step = run % 3 * 3; step < run % 3 * 3 + 3; ++step) {
            game.Until("OnlineRewardBox");
            ASSERT_EQ(OnlineRewardController::CurrentReward(), step);
            EXPECT_FALSE(game.Offers("claimButton"));
            // One second short of the time this step needs, so the button comes up in play rather
            // than being there already.
            GameController::TimeOnlineReward.Set(Tables().onlineRewardData->GetDataReward(step).timeOnlineReward - 1.f);
            game.Hammer(step % 2 ? "claimButton" : "cliamBtn");
            const Wallet promised = ShownOn(*Scene::Instance().FindAll<ElementOnlineReward>()[step]);
            // Steps 1 and 5 of the nine are doubled by a video.
            const int times = step % 4 == 1 ? 2 : 1;
            EXPECT_EQ(game.ClaimReward(times == 2), Plus({}, promised, times));
            expected = Plus(expected, promised, times);
            ASSERT_EQ(Balances(), expected);
        }
        // Step 8, the last of the chain, falls in the third run of a day.
        EXPECT_EQ(OnlineRewardController::isClaimOverInDay(), run % 3 == 2);
    }
}

TEST(OnlineReward, MidnightStartsTheChainAgainUnderAnOpenBox) {
    // Midnight comes in play after a resume, or while the app is away.
    for (const std::chrono::seconds away : {14h - 30s, 15h + 0s}) {
        // So much time online makes the claim of step 5 due at once.
        PrizeGame game{{.save = {{"CURRENT_ID_REWARD_ONLINE", 5}, {"time_onlined", 5000.0}}}};
        game.Tap("openRewardBtn");
        game.Until("OnlineRewardBox");
        EXPECT_TRUE(game.Offers("claimButton"));
        game.PassTime(away);
        game.CloseInterstitial();
        game.Wait(1);
        // The game starts at ten in the morning, 14 hours before midnight. Half a minute short of
        // that, step 5 still stands after the resume, and the longer wait below carries the game
        // into the new day.
        EXPECT_EQ(OnlineRewardController::CurrentReward(), away < 14h ? 5 : 0);
        game.Wait(35);
        EXPECT_EQ(OnlineRewardController::CurrentReward(), 0);
        // The old 5000 must be gone: only the 36 seconds waited since the resume, or fewer, may
        // have counted.
        EXPECT_LT(GameController::TimeOnlineReward(), 40);
        EXPECT_FALSE(game.Offers("claimButton") || game.Offers("cliamBtn"));
    }
}

TEST(OnlineReward, TheOverChainCountsDownToTheMidnightThatStartsItAgain) {
    PrizeGame game{{.save = {{"CURRENT_ID_REWARD_ONLINE", 9}}}};
    // The chain of nine is over. The device now reads eleven at night, and the trusted clock still ten in the morning.
    game.ShiftClock(13h);
    game.CloseInterstitial();
    game.Tap("openRewardBtn");
    game.Until("OnlineRewardBox");
    const std::int64_t left = TimeManager::TimeLeftPassTheDay(TimeManager::GetCurrentRealTime());
    // From eleven at night about 3600 seconds are left. Counted from the trusted clock it would be
    // 14 hours, or 50400.
    ASSERT_LT(left, 3700);
    const auto shows = [&](std::int64_t seconds) {
        return game.Shows(Localization::Format("s_ResetIn2", TimeManager::ShowTime(seconds)));
    };
    // It counts whole seconds from the last catch-up with the clock, so it may run up to a second ahead.
    EXPECT_TRUE(shows(left) || shows(left - 1)) << TimeManager::ShowTime(left);
}

TEST(OnlineReward, AStepOutsideTheTableIsItsNearerEndAndQuittingPaysTheClaim) {
    // A stored -3 acts as step 0, worth 50 coins, and 99 as a chain that is over and offers no
    // claim.
    for (const auto& [stored, gain] : {std::pair{-3, 50}, {99, 0}}) {
        const TempFolder folder;
        int coins = 0;
        {
            PrizeGame game{RunAt(folder, 0s, {{"CURRENT_ID_REWARD_ONLINE", stored}, {"time_onlined", 5000.0}})};
            coins = DataManager::Coin();
            game.Tap("openRewardBtn");
            game.Until("OnlineRewardBox");
            ASSERT_EQ(game.Offers("claimButton"), gain > 0);
            // The game ends right after this tap, with the reward popup not dealt with, and the
            // coins must be there in the next run.
            if (gain > 0) game.Tap("claimButton");
        }
        PrizeGame game{RunAt(folder, 1h)};
        EXPECT_EQ(DataManager::Coin(), coins + gain);
    }
}

TEST(OnlineReward, AKillBeforeTheClaimPaysTheStepOnceAtTheNextStart) {
    for (const bool isDoubled : {false, true}) {
        SCOPED_TRACE(isDoubled);
        const TempFolder killed;
        int coins = 0;
        {
            PrizeGame game{{.save = {{"time_onlined", 5000.0}}}};
            coins = DataManager::Coin();
            game.Tap("openRewardBtn");
            game.Until("OnlineRewardBox");
            game.Tap("claimButton");
            game.Until("PopupRewardBase");
            if (isDoubled) {
                ASSERT_TRUE(game.PlayVideoOut("watchVideoX2Btn"));
            }
            game.CopySaveAsKilled(killed);
        }
        for (int start = 0; start < 2; ++start) {
            const PrizeGame game{{.folder = &killed}};
            // The step is worth 50 coins, or 100 once the video has played out. Both starts must
            // show the same balance, so the second pays nothing more.
            EXPECT_EQ(DataManager::Coin(), coins + (isDoubled ? 100 : 50));
            EXPECT_EQ(OnlineRewardController::CurrentReward(), 1);
        }
    }
}
