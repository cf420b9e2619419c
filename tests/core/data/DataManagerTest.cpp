/*
 * Checks the saved balances, dates and update choice behind DataManager. Each test seeds a save or
 * remote values, starts a BareGame on them and reads back through the accessors, so defaults,
 * limits and parsing are exercised together.
 */
#include "core/data/DataManager.h"
#include "core/events/EventDispatcher.h"
#include "support/BareGame.h"

using namespace game;

TEST(DataManager, SumsStopAtTheEndsOfTheirRange) {
    struct Case {
        const char* key;
        void (*add)(int, bool);
        int (*balance)();
        int held, added, expected;
    };
    using namespace DataManager;
    // Coins and gems stay between 0 and INT_MAX, while energy may be negative and stops just at
    // the ends of int: INT_MIN + 1 with -5 added gives INT_MIN instead of wrapping round.
    for (const auto& [key, add, balance, held, added, expected] : {
             Case{"COIN", AddCoin, Coin, 100, -500, 0},
             {"COIN", AddCoin, Coin, INT_MAX - 1, 5, INT_MAX},
             {"GEM", AddGem, Gem, 5, INT_MIN, 0},
             {"ENERGY", AddEnergy, Energy, 3, -5, -2},
             {"ENERGY", AddEnergy, Energy, 200, 50, 250},
             {"ENERGY", AddEnergy, Energy, INT_MIN + 1, -5, INT_MIN},
         }) {
        const BareGame game{{.save = {{key, held}}}};
        add(added, false);
        EXPECT_EQ(balance(), expected) << key << " " << held << " + " << added;
    }
}

TEST(DataManager, StartsFromTheRemoteDefaultAndKeepsTheSumOverARestart) {
    const TempFolder folder;
    {
        BareGame game{{.remote = {{"default_coin", "700"}}, .folder = &folder}};
        int changes = 0;
        RegisterListener(EventID::COIN_GEM_CHANGE, {&game, [&] { ++changes; }});
        DataManager::AddCoin(10, false);
        // The second argument decides whether listeners are told, so two additions count as one
        // change. The sum is 700 + 10 + 5 = 715, and the default of 1 at the next start does not
        // replace it.
        DataManager::AddCoin(5, true);
        EXPECT_EQ(changes, 1);
    }
    const BareGame game{{.remote = {{"default_coin", "1"}}, .folder = &folder}};
    EXPECT_EQ(DataManager::Coin(), 715);
}

TEST(DataManager, ADateThatDoesNotParseReadsAsAbsent) {
    for (const char* text : {"", "yesterday", "2027-02-30 10:00:00", "2027-03-01 25:00:00", "9223372036854775807"}) {
        const BareGame game{{.save = {{"daily_login_last_received", text}, {"LAST_TIME_SHOW_RATE", text}}}};
        // One accessor reports absence as an empty optional, the other as a default DateTime.
        EXPECT_EQ(DataManager::DailyLoginLastReceived(), std::nullopt) << text;
        EXPECT_EQ(DataManager::LastTimeShowRate(), DateTime{}) << text;
    }
}

TEST(DataManager, DatesSurviveBothEncodings) {
    const DateTime date = *ParseDate("2028-02-29 23:59:58");
    EXPECT_EQ(FormatDate(date), "2028-02-29 23:59:58");
    EXPECT_EQ(DeserializeDate(SerializeDate(date)), date);
    EXPECT_EQ(SerializeDate({}), "5233041986427387904");
}

TEST(DataManager, ANewerVersionCancelsTheWishNotToBeTold) {
    const BareGame game{{.save = {{"newest_version_in_store", 4}, {"IsDontShowAgain_PopupUpdate", 1}}}};
    EXPECT_TRUE(DataManager::IsDontShowAgainPopupUpdate(4));
    // Asking about a newer version has a side effect: it drops the saved wish, so the same
    // question about version 4 now gets a different answer. The order of these three checks
    // matters.
    EXPECT_FALSE(DataManager::IsDontShowAgainPopupUpdate(5));
    EXPECT_FALSE(DataManager::IsDontShowAgainPopupUpdate(4));
}
