/*
 * Checks on a bare game, without screens, how selecting moves ownership between characters and how
 * the next price follows from the number owned.
 */
#include "core/app/DataContains.h"
#include "core/data/DataManager.h"
#include "home/characters/CoinUnlockPlayerDatabase.h"
#include "home/characters/DataPlayer.h"
#include "support/BareGame.h"

using namespace game;

TEST(DataPlayer, SelectingOwnsTheNewCharacterAndLeavesTheLastAsItWas) {
    const BareGame game;
    const DataPlayer& roster = *Tables().dataPlayer;
    roster.GetPlayerById(3)->Select();
    roster.GetPlayerById(6)->Select();

    EXPECT_EQ(DataManager::CurrentIDPlayer(), 6);
    // Character 0 was current but never unlocked, so it falls back to LOCK, while 3 became owned
    // by being selected.
    EXPECT_EQ(roster.GetPlayerById(0)->State(), StatePlayerItem::LOCK);
    EXPECT_EQ(roster.GetPlayerById(3)->State(), StatePlayerItem::UNLOCKED);
    EXPECT_EQ(roster.GetPlayerById(6)->State(), StatePlayerItem::SELECTED);
}

TEST(DataPlayer, ThePriceGoesByHowManyAreOwned) {
    struct Case {
        const char* remotePrices;
        std::size_t owned;
        std::optional<int> price;
    };
    // Three owned picks the fourth remote price. A list that is too short or has a bad entry gives
    // way to the built-in 4500.
    for (const auto& [remotePrices, owned, price] :
         {Case{"1.2.3.4", 3, 4}, {"1.2", 3, 4500}, {"1.2.3.4.x", 3, 4500}, {"1", 12, std::nullopt}}) {
        const BareGame game{{.remote = {{"data_coin_unlock_player", remotePrices}}}};
        for (std::size_t i = 0; i < owned; ++i) Tables().dataPlayer->lsPlayerCanUnlock().back()->Unlock();
        EXPECT_EQ(Tables().coinUnlockPlayerDatabase->GetCoinUnlockCurrent(), price) << remotePrices;
    }
}
