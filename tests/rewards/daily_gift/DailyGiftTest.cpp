/*
 * Opens the daily gift panel, directly or through its opener, and checks what is paid and when the
 * panel may come up as days and minutes are made to pass.
 */
#include "core/data/DataManager.h"
#include "rewards/daily_gift/DailyGiftPanel.h"
#include "rewards/daily_gift/DailyLoginController.h"
#include "support/TestGame.h"

using namespace game;
using namespace std::chrono_literals;
using testing::Contains;
using testing::Not;

namespace {

void Open(TestGame& game) {
    DailyGiftPanel::Setup();
    game.Wait(1);
}

}  // namespace

TEST(DailyGift, PaysOnceADayAndStartsOverAfterTheLast) {
    TestGame game{{.save = kAtHome}};
    game.Until("MainHome");
    const int coins = DataManager::Coin();
    const int gems = DataManager::Gem();
    for (int day = 1; day <= 8; ++day) {
        Open(game);
        game.Tap("btnCollect");
        // Claims again past the button, straight on the panel, and must get nothing for it.
        DailyGiftPanel::Setup()->OnClickReward();
        game.Wait(1);
        EXPECT_THAT(game.Buttons(), Not(Contains("btnCollect"))) << "day " << day;
        game.Back();
        game.PassTime(24h);
    }
    // The eighth day brings the first gift again, hence the second 100.
    EXPECT_EQ(DataManager::Coin() - coins, 100 + 250 + 500 + 100);
    EXPECT_EQ(DataManager::Gem() - gems, 3 + 10);
}

TEST(DailyGift, AVideoDoublesTheGift) {
    // The gift at this index is 250 coins, so the video makes it 500.
    TestGame game{{.save = AtHome({{"LAST_DAY_REWARD2_INDEX", 2}})}};
    game.Until("MainHome");
    game.Wait(5);
    const int coins = DataManager::Coin();
    Open(game);
    game.Tap("btnWatchVideo");
    game.FinishAd();
    EXPECT_TRUE(game.RunUntil([&] { return game.Shows("+500"); }, 2));
    EXPECT_EQ(DataManager::Coin() - coins, 500);
}

TEST(DailyGift, TheOpenerWaitsForTheLevelAndEightMinutes) {
    const std::string opener = R"(<template><dailyLoginController database="DailyGifts"/></template>)";
    TestGame game{{.save = kAtHome, .assets = {{"templates/Opener.xml", opener}}}};
    game.Until("MainHome");
    const Ref<DailyLoginController> controller = Template{"Opener"}.Create<DailyLoginController>();
    const auto opens = [&] {
        // Each call is a fresh attempt to open. A panel that came up is closed again, so that the
        // next attempt does not count the old one.
        controller->Init();
        const bool isOpen = std::ranges::count(game.Popups(), "DailyGiftPanel") > 0;
        if (isOpen) game.Back();
        game.Wait(1);
        return isOpen;
    };
    EXPECT_FALSE(opens());
    DataManager::CurrentLevel.Set(5);
    EXPECT_TRUE(opens());
    // The refused attempt at seven minutes must not restart the wait, since one more minute is
    // enough.
    game.PassTime(7min);
    EXPECT_FALSE(opens());
    game.PassTime(1min);
    EXPECT_TRUE(opens());
}
