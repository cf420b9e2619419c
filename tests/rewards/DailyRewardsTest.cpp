/*
 * Plays the daily calendar, the reward chests and the daily quest in a whole game, and compares
 * the balances with what the cards on screen promised. A test drives the game through DailyGame,
 * which taps buttons, plays ads and moves a simulated clock. A restart is a new game on the same
 * folder, and a kill is a copy of the save taken while the game still runs. Rewards must be paid
 * exactly once whichever way a run ends.
 */
#include <set>

#include "core/app/DataContains.h"
#include "home/screen/HomeController.h"
#include "rewards/DailyGame.h"
#include "rewards/QuietLevel.h"
#include "rewards/chests/ItemChestReward.h"
#include "rewards/chests/OpenChestController.h"
#include "rewards/daily_login/NewItemDailyLogin.h"
#include "rewards/daily_login/New_DailyLogin.h"
#include "rewards/daily_quest/DailyQuestController.h"
#include "rewards/daily_quest/DailyQuestDatabase.h"
#include "rewards/daily_quest/ListItemRequire.h"

using namespace daily;
using namespace game;
using namespace std::chrono_literals;
using enum TypeItem;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// DailyGame inserts its own value of 4 only where the key is missing, so this one wins and keeps
// the calendar from opening on arrival.
const std::map<std::string, std::string> kNoCalendar{{"level_start_show_daily_login", "5"}};

// Looks the controller up anew each time, because a restart or a change of scene replaces it. It
// needs the home screen to be up.
DailyQuestController& Quest() { return *HomeController::Instance()->dailyQuestController; }

/// A quest for twenty gloves that began on the morning of the first run.
Save QuestAt(int progress) {
    // The three chest numbers are percentages of the required 20, so the chests are ready at 6, 12
    // and 20 gloves. The last entry marks item 5, the glove, as already used, so the next draw has
    // to pick something else.
    return {{"LAST_TIME_DAILY_QUEST", "2027-03-01 08:00:00"},
            {"DAILY_QUEST_CUR_ITEM_REQUIRE", 5},
            {"DAILY_QUEST_AMOUNT_REQUIRE", 20},
            {"DAILY_QUEST_PROGRESS", progress},
            {"DAILY_QUEST_AMOUNT_ITEM_OPEN_CHEST_0", 30},
            {"DAILY_QUEST_AMOUNT_ITEM_OPEN_CHEST_1", 60},
            {"DAILY_QUEST_AMOUNT_ITEM_OPEN_CHEST_2", 100},
            {"LIST_ITEM_REQUIRED", R"({"items":[5]})"}};
}

/// The numbers that can be read on that day of the calendar.
std::vector<std::string> AmountsSeenOn(int day) {
    std::vector<std::string> amounts;
    // The index counts the cards on screen from 0 and is not checked, so the calendar must be
    // open.
    for (const Ref<Text>& label :
         Scene::Instance().FindAll<NewItemDailyLogin>()[day]->GetObject().GetAllInChildren<Text>()) {
        // Hidden labels are skipped, which is why a claimed day gives an empty list.
        if (label->IsActive() && std::isdigit(label->text[0])) amounts.push_back(label->text);
    }
    return amounts;
}

}  // namespace

TEST(DailyRewards, ThirtyDaysWithRestartsPayWhatTheScreensShowed) {
    const TempFolder folder;
    Wallet expected;
    std::vector<TypeItem> asked;
    for (int day = 0; day < 30; ++day) {
        SCOPED_TRACE(day);
        GameSetup setup{.folder = &folder};
        // Every run starts from the default simulated time plus its number of days, not from where
        // the last run stopped.
        setup.settings.simulated.emplace().now += std::chrono::days{day};
        setup.settings.seed = day;
        DailyGame game{setup};
        if (day == 0) expected = Balances();
        // Expected carries over from the previous run, so a reward that was lost or paid twice
        // around the restart fails here.
        ASSERT_EQ(Balances(), expected);

        game.Until("New_DailyLogin");
        // The calendar has 28 days and then begins again: the run with day 28 shows "Day 1".
        EXPECT_TRUE(game.Shows(fmt::format("Day {}", day % 28 + 1)));
        const bool isDoubled = day % 3 == 0;
        // The card is read before the claim, which changes it, and still shows the single amount;
        // a watched video makes it count twice.
        expected = Plus(expected, ShownOn(*Scene::Instance().FindAll<NewItemDailyLogin>()[day % 7]), 1 + isDoubled);
        game.Hammer(isDoubled ? "btnAds" : "btnCollect");
        if (isDoubled) game.FinishAd();
        // Every seventh day also opens a chest. Its cards are read after any doubling, so they
        // need no factor.
        if (day % 7 == 6) expected = Plus(expected, game.ClaimChest(day % 2 == 0));
        game.Wait(2);
        ASSERT_THAT(game.Popups(), IsEmpty());
        // The count starts over with the calendar: 0 on day 5, 1 on day 6, 4 on day 27 and 0 again
        // on day 28.
        EXPECT_EQ(DataManager::DailyLoginSumChestOpened(), (day % 28 + 1) / 7);

        EXPECT_EQ(Quest().CurProgress(), 0);
        asked.push_back(Quest().CurItemRequire());
        // Collecting the whole amount makes all three chests ready, so whichever one the day picks
        // can be opened.
        Quest().CollectItem(asked.back(), Quest().AmountRequire());
        // The second tap falls on a chest that is already open and must bring up nothing.
        for (int round = 0; round < 2; ++round) {
            game.Tap(fmt::format("imgChest#{}", day % 3 + 1));
            if (round == 0) expected = Plus(expected, game.ClaimChest());
        }
        ASSERT_THAT(game.Popups(), IsEmpty());
        ASSERT_EQ(Balances(), expected);
    }
    // No item may come twice within seven days; the last two days do not fill a week and are left
    // out.
    for (int week = 0; week < 4; ++week) {
        EXPECT_EQ(std::set(asked.begin() + week * 7, asked.begin() + week * 7 + 7).size(), 7U);
    }
}

TEST(DailyRewards, ComeWithTheTrustedMidnightAndNotWithTheDeviceClock) {
    DailyGame game{{.save = QuestAt(9)}};
    game.Hammer("btnCollect");
    // Moves only the clock of the device; PassTime further down lets time really go by.
    game.ShiftClock(72h);
    game.Wait(3);
    EXPECT_FALSE(New_DailyLogin::HasNewReward());
    EXPECT_TRUE(game.Shows("9/20"));

    HomeController::Instance()->ShowDailyLogin();
    game.Until("New_DailyLogin");
    EXPECT_THAT(game.Buttons(), testing::Not(Contains("btnCollect")));
    game.Hammer("btnClose");

    // The trusted midnight is 14 h away from the start of the game, so this stops just short of
    // it.
    game.PassTime(13h + 59min);
    EXPECT_FALSE(New_DailyLogin::HasNewReward());
    game.PassTime(1min);
    game.Wait(1.1);
    EXPECT_TRUE(New_DailyLogin::HasNewReward());
    EXPECT_TRUE(game.Shows(fmt::format("0/{}", Quest().AmountRequire())));
    // The used list of the save holds the glove, so the new day must not ask for it again.
    EXPECT_NE(Quest().CurItemRequire(), Glove);
    EXPECT_EQ(Quest().GetStatusQuest(0), QuestStatus::Doing);
}

TEST(DailyLogin, DoublesOnlyTheDayOfAVideoThatWasWatchedToItsEnd) {
    DailyGame game{{.save = {{"COIN", 0}, {"ENERGY", 200}}}};
    game.Tap("btnAds");
    game.SkipAd();
    // A video that was broken off pays nothing, not even the single reward, and the day can still
    // be claimed.
    EXPECT_EQ(DataManager::Coin(), 0);
    game.Wait(5);
    game.Tap("btnAds");
    game.FinishAd();
    // The label counts up from 50, so the double is waited for instead of being expected at once.
    EXPECT_TRUE(game.RunUntil([] { return AmountsSeenOn(0) == std::vector<std::string>{"100"}; }, 1))
        << "the day's 50 are seen to count up to their double";
    game.Wait(0.3);
    EXPECT_THAT(AmountsSeenOn(0), IsEmpty()) << "and then it looks claimed";
    EXPECT_TRUE(game.IsUp("New_DailyLogin"));
    game.Wait(2);
    EXPECT_EQ(DataManager::Coin(), 100);

    game.PassTime(24h);
    HomeController::Instance()->ShowDailyLogin();
    game.Hammer("btnCollect");
    // The second day adds its 20 once, so the doubling of the first day has not carried over.
    EXPECT_EQ(DataManager::Energy(), 220);
}

TEST(DailyLogin, LosesNoChestToAQuitOrAKillJustAfterTheClaim) {
    for (const bool isKilled : {false, true}) {
        for (const int week : {0, 3}) {
            SCOPED_TRACE(fmt::format("week {}, killed {}", week, isKilled));
            const TempFolder folder;
            const TempFolder killed;
            Wallet afterClaim;
            {
                DailyGame game{
                    {.save = {{"daily_login_times_received", week * 7 + 6}, {"daily_login_sum_chest_opened", week}},
                     .folder = &folder}};
                game.Hammer("btnCollect");
                // Taken with the day's reward paid and the chest still open, so a later difference
                // can only come from the chest.
                afterClaim = Balances();
                if (isKilled) game.CopySaveAsKilled(killed);
            }
            GameSetup nextDay{.folder = isKilled ? &killed : &folder};
            nextDay.settings.simulated.emplace().now += 24h;
            DailyGame game{nextDay};
            // The chest of the first week is still owed after the restart and comes with the next
            // claim. The one that ends the calendar is paid at the start, because the next claim
            // begins a new round, and it must not show up again.
            EXPECT_EQ(Balances() != afterClaim, week == 3) << "only the last chest cannot wait";
            game.Hammer("btnCollect");
            EXPECT_EQ(game.RunUntil([&] { return game.IsUp("OpenChestController"); }, 3), week == 0);
        }
    }
}

TEST(OpenChest, PaysTheRowsThatItHasSlotsAndAUseForOnce) {
    DailyGame game{{.remote = kNoCalendar}};
    const Wallet before = Balances();
    int finished = 0;
    // Three cards are filled, so the fourth row with the gems is neither shown nor paid. The key
    // is shown, but no key is added.
    OpenChestController::Setup()->OpenChest({{Coin, 25}, {Key, 1}, {Drone, 2}, {Gem, 9}}, 7,
                                            {&game, [&] { ++finished; }});
    // The back key must not close a chest that is still opening, and there is no button yet to
    // claim it with.
    game.Back();
    EXPECT_THAT(game.Popups(), ElementsAre("OpenChestController"));
    EXPECT_THAT(game.Buttons(), IsEmpty());

    EXPECT_EQ(game.ClaimChest(true), (Wallet{{Coin, 50}, {Key, 2}, {Drone, 4}}));
    EXPECT_EQ(Balances(), Plus(before, {{Coin, 50}, {Drone, 4}}));
    EXPECT_EQ(DataManager::SumCurKey(), 0);
    // ClaimChest hammers the button, so this also shows that repeated presses finish the chest
    // once.
    EXPECT_EQ(finished, 1);
}

TEST(OpenChest, ADroneIsDrawnAtHalfItsSizeAndLeavesItsCardAsItWas) {
    DailyGame game{{.remote = kNoCalendar}};
    const auto icons = [] {
        std::vector<std::pair<Vec2, Vec2>> sizeAndScale;
        for (const auto& card : Scene::Instance().FindAll<ItemChestReward>()) {
            const Object& icon = *card->GetObject().Find("imgItem");
            sizeAndScale.emplace_back(icon.Size(), icon.Scale());
        }
        return sizeAndScale;
    };
    const auto open = [&](const std::vector<ChestReward>& rows) {
        OpenChestController::Setup()->OpenChest(rows, 0, {});
        game.Until("OpenChestController");
        // Read before the claim, while the cards still show this chest.
        const auto shown = icons();
        game.ClaimChest();
        return shown;
    };
    const auto first = open({{Drone, 1}, {Coin, 5}});
    ASSERT_EQ(first.size(), 2);
    EXPECT_EQ(first[0].second, Vec2(0.5f));
    EXPECT_NE(first[1].second, Vec2(0.5f));

    const auto second = open({{Coin, 5}, {Drone, 1}});
    ASSERT_EQ(second.size(), 2);
    // The same two rewards have changed places, so each icon must look as it did on the other
    // card. A scale of one half left over from the drone would show up on the coin here.
    EXPECT_EQ(second[0], first[1]);
    EXPECT_EQ(second[1], first[0]);
}

TEST(OpenChest, IsClaimedByTheNextChestTheSceneEndingOrTheGameQuitting) {
    const TempFolder folder;
    int finished = 0;
    {
        DailyGame game{{.save = {{"COIN", 0}}, .remote = kNoCalendar, .folder = &folder}};
        // Bound to the game controller and not to the home scene, so the callback still runs after
        // the scene has ended.
        const Action finish{GameController::Instance().Get(), [&] { ++finished; }};
        const auto open = [&](int coins) { OpenChestController::Setup()->OpenChest({{Coin, coins}}, 0, finish); };
        open(1);
        open(10);
        // Opening the second chest pays the first. The amounts 1, 10 and 100 let each sum tell
        // which chests have been paid.
        EXPECT_EQ(DataManager::Coin(), 1);
        Context::FadeTo("MainHome");
        game.Wait(5);
        EXPECT_EQ(DataManager::Coin(), 11);
        // Left open on purpose: the game is destroyed at the end of this block and has to pay the
        // chest while quitting.
        open(100);
    }
    const DailyGame game{{.folder = &folder}};
    EXPECT_EQ(DataManager::Coin(), 111);
    EXPECT_EQ(finished, 3);
}

TEST(OpenChest, AKillBeforeTheClaimPaysWhatItShowedAtTheNextStartOnly) {
    for (const bool isDoubled : {false, true}) {
        const TempFolder killed;
        Wallet expected;
        {
            DailyGame game{{.remote = kNoCalendar}};
            // The key is left out because it is not paid. The video doubles the claim to 50 coins
            // and 4 drones.
            expected = Plus(Balances(), {{Coin, 25}, {Drone, 2}}, isDoubled ? 2 : 1);
            OpenChestController::Setup()->OpenChest({{Coin, 25}, {Key, 1}, {Drone, 2}}, 0, {});
            game.Until("OpenChestController");
            if (isDoubled) {
                // A video that has played to its end already counts, although nobody has claimed
                // the chest.
                ASSERT_TRUE(game.PlayVideoOut("btnX2"));
            }
            game.CopySaveAsKilled(killed);
        }
        // The first start pays what the save still owes; the second, on the same folder, must find
        // nothing left to pay.
        for (int start = 0; start < 2; ++start) {
            const DailyGame game{{.remote = kNoCalendar, .folder = &killed}};
            EXPECT_EQ(Balances(), expected) << isDoubled;
        }
    }
}

TEST(DailyQuest, ChestsAreReadyFromTheirPercentageOn) {
    struct Case {
        int progress;
        int ready;
        std::string text;
    };
    for (const auto& [progress, ready, text] :
         {Case{5, 0, "5/20"}, {6, 1, "6/20"}, {12, 2, "12/20"}, {20, 3, "Complete"}}) {
        DailyGame game{{.save = QuestAt(progress), .remote = kNoCalendar}};
        game.Wait(2);
        EXPECT_TRUE(game.Shows(text));
        // Index 3 lies past the last chest and must read as Doing even when the quest is complete.
        for (int chest = 0; chest <= 3; ++chest) {
            EXPECT_EQ(Quest().GetStatusQuest(chest), chest < ready ? QuestStatus::Finished : QuestStatus::Doing)
                << text;
        }
    }
}

TEST(DailyQuest, AChestDrawsFromItsSecondListFromTheThirdOpeningOn) {
    for (const int timesOpened : {1, 2}) {
        Save save = QuestAt(6);
        // With 1 opening behind it the chest is opened for the second time and draws from the
        // first list; with 2 it is the third time, and the second list applies.
        save["DAILY_QUEST_TIME_OPENED_CHEST_0"] = timesOpened;
        DailyGame game{{.save = save, .remote = kNoCalendar}};
        game.Tap("imgChest");
        // Copies the pair, because the wallet that it comes from is gone at the end of the
        // statement.
        const auto [item, amount] = *game.ClaimChest().begin();
        const ChestDailyQuest& chest = Quest().dataDailyQuest->quests[0].chestReward;
        EXPECT_EQ(amount,
                  FindRow(timesOpened == 1 ? chest.listReward1 : chest.listReward2, &ChestReward::reward, item)->value);
    }
}

TEST(DailyQuest, AListOfUsedItemsThatIsBrokenOrLeavesNothingCountsAsEmpty) {
    const DailyGame game{{}};
    // The last text is well formed, but with the glove used there is nothing left to draw from.
    // The list then starts over, which also drops the 6.
    for (const char* stored : {"", "{", "[5]", R"({"items":7})", R"({"items":["x"]})", R"({"items":[5,5,6]})"}) {
        DataManager::DailyQuestListItemRequired.Set(stored);
        ListItemRequire used = ListItemRequire::Load();
        EXPECT_EQ(used.DrawNext({Glove}), Glove);
        used.Save();
        EXPECT_EQ(DataManager::DailyQuestListItemRequired(), R"({"items":[5]})") << stored;
    }
}

TEST(DailyQuest, AWonLevelAddsOnlyTheItemsOfTheDay) {
    QuietLevel game{{.save = QuestAt(4)}};
    // The quest asks for gloves, so only these 2 join the 4 of the save and the 3 candies are left
    // out.
    LevelOnScreen().itemsPlayerEat = {{Glove, 2}, {Candy, 3}};
    game.Win();
    game.Until("EndGameBox");
    // Read through the class, since the level is still on screen and Quest() goes by way of the
    // home screen.
    EXPECT_EQ(DailyQuestController::CurProgress(), 6);
}
