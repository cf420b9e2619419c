/*
 * Plays the character shop through its own buttons and checks what the taps leave behind in
 * balances, character states and quests. Each test seeds a save, because the starting balance and
 * the owned characters decide what a tap can buy. Most start from ShopGame, which arrives with the
 * shop already open; those that care how or when the box opens drive a TestGame themselves. The
 * tests that end in ExpectToPlayAs follow a choice out of the shop and into a won level.
 */
#include "core/app/DataContains.h"
#include "core/data/DataManager.h"
#include "drive/bot/Bot.h"
#include "engine/navigation/NavAgent.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/scene/GamePlayController.h"
#include "home/characters/CharacterBonus.h"
#include "home/characters/DataPlayer.h"
#include "home/characters/UpgradePlayerBox.h"
#include "support/BareGame.h"
#include "support/PlaysAs.h"

using namespace game;
using testing::Contains;
using testing::Not;

namespace {

/// At home, with the character shop open.
class ShopGame : public TestGame {
public:
    explicit ShopGame(const Save& save) : TestGame({.save = AtHome(save)}) {
        Until("MainHome");
        Tap("btUpgradePlayer");
        Until("UpgradePlayerBox");
    }

    // Sends the second tap with no wait after the first, so a purchase that ran once per tap would
    // show up as a second charge.
    void DoubleTap(const std::string& name) {
        Tap(name);
        Tap(name);
    }

    /// Closes the shop and plays the next level, which must be played as that character.
    void ExpectToPlayAs(int id) {
        // Checked before the shop is closed: obtaining a character must also select it, with no
        // further tap on its card.
        EXPECT_EQ(Tables().dataPlayer->GetPlayerById(id)->State(), StatePlayerItem::SELECTED);
        Tap("closeBtn");
        Tap("btPlay");
        Until("Games");
        ::ExpectToPlayAs(id);
        EXPECT_TRUE(drive::Play(*this, drive::Temper::Careful).isWon);
    }
};

// Looks the character up anew on each call, so the answer is the state at that moment and can be
// compared before and after a tap.
StatePlayerItem StateOf(int id) { return Tables().dataPlayer->GetPlayerById(id)->State(); }

}  // namespace

// The shop shows every character, which is more than the frame of a tap has time for: it is built, closed, as the home
// loads, and opens as it would have.
TEST(CharacterShop, IsBuiltClosedAsTheHomeLoads) {
    TestGame game{{.save = AtHome({{"COIN", 9000}})}};
    game.Until("MainHome");
    game.Draw();
    // The box has to be in the scene already while no popup counts as open, which is why both are
    // checked before the first tap.
    ASSERT_TRUE(Scene::Instance().Root().GetInChildren<UpgradePlayerBox>());
    EXPECT_THAT(game.Popups(), testing::IsEmpty());

    // Spends coins after the box was built, so its texts must be refreshed on opening: 9000 - 8900
    // leaves the 100 of "100/900".
    DataManager::AddCoin(-8900, true);
    game.Tap("btUpgradePlayer");
    game.Until("UpgradePlayerBox");
    EXPECT_TRUE(game.Shows("Kestrel"));
    EXPECT_TRUE(game.Shows("100/900"));
}

TEST(CharacterShop, CoinsBuyTheNextCharacterOnceAndCompleteItsQuest) {
    // One character is owned besides the first, so the price is 2700 and not the 900 of a fresh
    // save. Quest 6 asks for a single step, which this purchase supplies.
    ShopGame game{{{"COIN", 9000}, {"PLAYER_STATE_1", 1}, {"QUEST_CURRENT_0", 6}, {"QUEST_REQUIREMENT_6", 1}}};
    game.DoubleTap("btnUnlockCoin");
    EXPECT_EQ(DataManager::Coin(), 9000 - 2700);
    EXPECT_EQ(game.Events("spent_coin").size(), 1);
    // Buying selects the new character, so the one played until now drops from SELECTED to
    // UNLOCKED.
    EXPECT_EQ(StateOf(0), StatePlayerItem::UNLOCKED);
    EXPECT_EQ(Stored<int>{"QUEST_PROGRESS_6"}(), 1);
    game.ExpectToPlayAs(2);
}

TEST(CharacterShop, GreenKnivesBuyTheNextCharacterOnce) {
    ShopGame game{{{"Green_Knife", 200}}};
    game.DoubleTap("unlockPlayerKnifeGreenBtn");
    // One purchase takes 30 knives, 200 - 30 = 170. The 170 left would have paid for the second
    // tap too.
    EXPECT_EQ(DataManager::GreenKnife(), 170);
    EXPECT_EQ(StateOf(0), StatePlayerItem::UNLOCKED);
    EXPECT_FALSE(Scene::Instance().Find<UpgradePlayerBox>()->GetObject().Find("handTutUnloclKnifeGreen")->IsActive());
    game.ExpectToPlayAs(14);
}

TEST(CharacterShop, TheCoinHandIsShownOnceAndOnTheCoinPage) {
    // The coin page is reached from the knife page in two ways, by its tab or by closing and
    // reopening the shop, and either must count as the one showing of the hand.
    for (const bool isTabTapped : {false, true}) {
        SCOPED_TRACE(isTabTapped);
        TestGame game{{.save = AtHome({{"COIN", 9000}})}};
        const auto isHandShown = [] {
            return Scene::Instance().Find<UpgradePlayerBox>()->GetObject().Find("handTutUnlockPlayerCoin")->IsActive();
        };
        const auto reopen = [&] {
            game.Tap("closeBtn");
            game.Tap("btUpgradePlayer");
            game.Until("UpgradePlayerBox");
        };
        game.Until("MainHome");
        // Opens straight on the knife page, so the coin page has not been seen yet and its hand is
        // still due.
        UpgradePlayerBox::Setup()->Show(TypeShopPlayer::KnifeGreen);
        game.Until("UpgradePlayerBox");
        isTabTapped ? game.Tap("coinHeroesTab") : reopen();
        EXPECT_TRUE(isHandShown());
        reopen();
        EXPECT_FALSE(isHandShown());
    }
}

TEST(CharacterShop, TheThirdVideoThatIsWatchedToItsEndUnlocksItsCharacter) {
    ShopGame game{{}};
    game.Tap("videoHeroesTab");
    // The second video is skipped and must not count, so the character is still locked before the
    // fourth, which is the third one watched to its end.
    for (const bool isWatched : {true, false, true, true}) {
        EXPECT_EQ(StateOf(19), StatePlayerItem::LOCK);
        game.Wait(2);
        game.Tap("videoBtn");
        isWatched ? game.FinishAd() : game.SkipAd();
    }
    EXPECT_TRUE(game.Shows("3 / 3"));
    game.ExpectToPlayAs(19);
}

TEST(CharacterShop, TooFewCoinsOpenTheCoinShopAndAVideoPaysWhatItShows) {
    // One coin short of the 900 that the first character costs.
    ShopGame game{{{"COIN", 899}}};
    game.Tap("btnUnlockCoin");
    game.Until("InappBox");
    game.Back();
    EXPECT_TRUE(game.Shows("+200"));
    game.Tap("adsBtn");
    game.FinishAd();
    game.Tap("claimBtn");
    game.Wait(1);
    // 899 + 200 = 1099 would now cover the price, yet the character stays locked: the video pays
    // coins and buys nothing by itself.
    EXPECT_EQ(DataManager::Coin(), 1099);
    EXPECT_EQ(StateOf(1), StatePlayerItem::LOCK);
}

TEST(CharacterShop, OnlyAnOwnedCardCanBeChosen) {
    ShopGame game{{{"PLAYER_STATE_1", 1}}};
    // Character 2 is locked, so tapping its card must leave the choice at 0.
    game.Tap("hero2");
    EXPECT_EQ(DataManager::CurrentIDPlayer(), 0);
    game.Tap("hero1");
    EXPECT_EQ(DataManager::CurrentIDPlayer(), 1);
    EXPECT_TRUE(game.Shows("Selected"));
    game.Wait(1);
    EXPECT_FALSE(game.Shows("Selected"));
}

TEST(CharacterShop, TheWheelsCardLeadsToTheWheelAndShowsWhatWasWonThere) {
    ShopGame game{{}};
    game.Tap("prizeHeroesTab");
    game.Tap("btnSpin");
    game.Until("LuckySpin");
    // Selects the wheel's character directly in the data, which stands for a win without depending
    // on where the wheel stops.
    Tables().dataPlayer->GetPlayerLuckySpin()->Select();
    game.Back();
    game.Wait(1);
    EXPECT_THAT(game.Buttons(), testing::AllOf(Contains("openPack"), Not(Contains("btnSpin"))));
}

TEST(CharacterShop, WithEveryCharacterOwnedNothingIsForSale) {
    // Balances this large leave ownership as the only reason for a buy button to be absent.
    Save save{{"COIN", 99999}, {"Green_Knife", 999}};
    // Starts at 1, since character 0 is the one a new save already plays.
    for (int id = 1; id <= 25; ++id) save[fmt::format("PLAYER_STATE_{}", id)] = 1;
    ShopGame game{save};
    for (const char* tab : {"coinHeroesTab", "videoHeroesTab", "prizeHeroesTab", "knifeHeroesTab"}) {
        game.Tap(tab);
        for (const char* button : {"btnUnlockCoin", "unlockPlayerKnifeGreenBtn", "videoBtn", "openPack", "btnSpin"}) {
            EXPECT_THAT(game.Buttons(), Not(Contains(button)));
        }
    }
    EXPECT_TRUE(game.Shows("Full"));
}

TEST(CharacterShop, ABonusIsExactBesideAnotherAndNudgedAlone) {
    struct Case {
        float hp;
        float speed;
        const char* text;
    };
    BareGame game;
    // Against a base of 40 health, 45.2 is 13% more and 45.6 is 14%. Alone they read 12% and 15%,
    // while beside a speed bonus 13% and 14% stand unchanged.
    for (const auto& [hp, speed, text] : {Case{45.2f, 3, "+ 12% Health"},
                                          {45.6f, 3, "+ 15% Health"},
                                          {40, 3.45f, "+ 15% Speed"},
                                          {44, 3.3f, "+ 10% Health\n+ 10% Speed"},
                                          {45.2f, 3.42f, "+ 13% Health\n+ 14% Speed"}}) {
        EXPECT_EQ(CharacterBonus::Of({.speedMove = speed, .Hp = hp}, {.speedMove = 3, .Hp = 40}).Describe(), text);
    }
}
