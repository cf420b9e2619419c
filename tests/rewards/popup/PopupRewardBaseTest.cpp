/*
 * Shows the reward popup and checks when its grants run: after a finished video, a skipped one, a
 * second popup, a change of scene or a quit. The popup is handed actions instead of paying by
 * itself, so ShowCoins gives it one that adds the coins, once as the base grant and once as the
 * video's extra.
 */
#include "core/data/DataManager.h"
#include "core/popups/BaseScenes.h"
#include "engine/animation/Skeleton.h"
#include "engine/scene/Scene.h"
#include "rewards/popup/PopupRewardBase.h"
#include "support/TestGame.h"

using namespace game;
using testing::Contains;
using testing::Not;

namespace {

/// Shows coins that a video doubles, granted the way that features grant them.
void ShowCoins(int amount) {
    // The same action serves as both grants, so a doubled reward is two runs of it: 150 + 150 =
    // 300.
    const Action grant{&Scene::Instance().Root(), [amount] { DataManager::AddCoin(amount, false); }};
    PopupRewardBase::Setup()->Show({{TypeItem::Coin, amount}}, grant, true, grant);
}

const Save kPenniless = AtHome({{"COIN", 0}});

}  // namespace

TEST(PopupRewardBase, DoublesForAVideoAndThenClaimsByItself) {
    TestGame game{{.save = kPenniless}};
    game.Until("MainHome");
    ShowCoins(150);
    game.Tap("watchVideoX2Btn");
    game.FinishAd();
    // The label counts up from 150 to 300 and is caught here a tenth of the way.
    EXPECT_TRUE(game.Shows("165"));
    game.Wait(0.6);
    EXPECT_TRUE(game.Shows("300"));
    // One of the two grants has run by now; the other follows when the popup claims by itself.
    EXPECT_EQ(DataManager::Coin(), 150);

    game.Wait(0.3);
    EXPECT_TRUE(game.Shows("+300"));
    EXPECT_THAT(game.Popups(), testing::IsEmpty());
    game.Wait(3);
    EXPECT_EQ(DataManager::Coin(), 300);
}

TEST(PopupRewardBase, PaysTheBaseAmountAfterASkippedVideo) {
    TestGame game{{.save = kPenniless}};
    game.Until("MainHome");
    ShowCoins(150);
    game.Tap("watchVideoX2Btn");
    game.SkipAd();
    // The back key must not throw the reward away while the claim button is still held back.
    game.Back();
    EXPECT_THAT(game.Popups(), Contains("PopupRewardBase"));
    EXPECT_THAT(game.Buttons(), Not(Contains("claimBtn")));

    game.Tap("claimBtn");
    game.Wait(1);
    EXPECT_EQ(DataManager::Coin(), 150);
    EXPECT_FALSE(*BaseScenes::isLockEscape);
}

TEST(PopupRewardBase, LosesNoRewardToAnotherOneToTheScenesEndOrToQuitting) {
    const TempFolder folder;
    {
        TestGame game{{.save = kPenniless, .folder = &folder}};
        game.Until("MainHome");
        // The amounts 1, 10 and 100 each fill a digit of their own, so a wrong total tells which
        // reward was lost or paid twice.
        ShowCoins(1);
        ShowCoins(10);
        Scene::Instance().Load("MainHome");
        game.Wait(1);
        EXPECT_EQ(DataManager::Coin(), 11);
        EXPECT_FALSE(*BaseScenes::isLockEscape);

        ShowCoins(100);
        game.Tap("watchVideoX2Btn");
    }
    const TestGame game{{.folder = &folder}};
    // The video had been opened but not finished, so quitting pays the base 100 and not 200.
    EXPECT_EQ(DataManager::Coin(), 111);
}

TEST(PopupRewardBase, ShowsOnlyTheLatestCharacter) {
    TestGame game{{.save = kAtHome}};
    game.Until("MainHome");
    const Ref<PopupRewardBase> popup = PopupRewardBase::Setup();
    const auto modelsShownFor = [&](GiftRewardShow row) {
        popup->Show({row}, {});
        game.Frames(1);
        return std::ranges::count_if(popup->GetObject().GetAllInChildren<Skeleton>(), &Skeleton::IsActive,
                                     &Ref<Skeleton>::Get);
    };
    EXPECT_EQ(modelsShownFor({TypeItem::Character, 1}), 1);
    EXPECT_EQ(modelsShownFor({TypeItem::Character, 2}), 1);
    // Neither a gem nor an unknown character has a model, so the one from the row before must be
    // gone.
    EXPECT_EQ(modelsShownFor({TypeItem::Gem, 7}), 0);
    EXPECT_EQ(modelsShownFor({TypeItem::Character, 999}), 0);
}
