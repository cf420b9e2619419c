/*
 * Claims rewards on a bare game, without scenes, and checks which of them reach the stored data
 * and the event log.
 */
#include "core/data/DataManager.h"
#include "rewards/grant/RewardDatabase.h"
#include "support/BareGame.h"

using namespace game;
using testing::HasSubstr;

TEST(RewardDatabase, StoresAndLogsCurrenciesAndIgnoresWhatItDoesNotKnow) {
    const BareGame game;
    RewardDatabase::Claim(TypeItem::Coin, 50, Reason::LuckySpin, false);
    RewardDatabase::Claim(TypeItem::RemoveADS, 0, Reason::Inapp, true);
    RewardDatabase::Claim(TypeItem::Key, 3, Reason::Inapp, true);
    RewardDatabase::Claim(TypeItem::Character, 999, Reason::Inapp, true);

    // The 50 claimed come on top of the 100 that the player begins with.
    EXPECT_EQ(DataManager::Coin(), 150);
    EXPECT_THAT(game.Events("buy_coin"), testing::ElementsAre(HasSubstr(R"({"reason":"LuckySpin","value":50})")));
    // Removing ads is a switch: claimed with an amount of 0, it is still stored as 1.
    EXPECT_EQ(DataManager::RemoveAds(), 1);
    EXPECT_EQ(DataManager::SumCurKey(), 0);
    EXPECT_EQ(DataManager::CurrentIDPlayer(), 0);
}
