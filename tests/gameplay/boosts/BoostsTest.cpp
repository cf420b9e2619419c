/*
 * Checks boosts from the box that offers them to their effect in play, in missions and in endless
 * mode. Each test starts a game from a save, enters a mode, taps through the boxes by button name
 * and lets time pass, then reads the stock, the player and the countdown icons. A boost has a
 * number owned and a separate mark for being equipped, and starting to play uses up one of each
 * equipped kind. Boxes must be open before their buttons are tapped, hence the calls to Until.
 */
#include "core/data/DataManager.h"
#include "engine/physics/Physics.h"
#include "engine/render/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/boosts/DroneController.h"
#include "gameplay/boosts/ItemPlayerCountDown.h"
#include "gameplay/display/GameUI.h"
#include "home/boosts/BoostsData.h"
#include "support/YardGame.h"

using namespace game;
using testing::IsEmpty;

namespace {

constexpr Stored<int> kTutorialStep{"IS_TUT_BOOT"};

// Once none of them is locked.
constexpr const char* kRandomSlot = "btnAdd#1";
constexpr const char* kStealthySlot = "btnAdd#2";
constexpr const char* kDroneSlot = "btnAdd#3";
constexpr const char* kCrazySlot = "btnAdd#4";

/// A game in which the boost boxes open when they normally do, for a player who knows them unless the save says not.
GameSetup WithBoxes(Save save) {
    // insert keeps a key that is already there, so what the caller put in the save wins over these
    // values.
    save.insert({{"CURRENT_LEVEL", 4}, {"IS_TUT_BOOT", 5}});
    return {.save = save, .remote = {{"level_start_show_boots", "4"}, {"delay_level_show_boots_enless", "1"}}};
}

// Looked up at every call, since tests and their cases make games of their own.
const BoostsItem& Boost(TypeItem type) { return *GameController::Instance()->boostsData->GetItemPlayer(type); }

/// The count on the slot at that position of the box of that tag.
std::string SlotCount(std::string_view box, std::size_t position) {
    // Positions count from 0, unlike the button names, and include the slots in their order in the
    // box: the drone's is 1.
    Object& slots = *Scene::Instance().FindByTag(box)->Find("itemBoosts");
    return slots.Child(position).Find("txtNum")->Get<Text>()->text;
}

bool ShowsPlayHand(std::string_view box) { return Scene::Instance().FindByTag(box)->Find("handTutPlay")->IsActive(); }

// Countdowns that are put away are told by a scale of 0, so they are counted by scale and not by
// whether they are active.
std::ptrdiff_t ShownCountdowns() {
    return std::ranges::count_if(Scene::Instance().FindAll<ItemPlayerCountDown>(),
                                 [](const auto& icon) { return icon->GetObject().Scale().x > 0; });
}

}  // namespace

TEST(Boosts, EquippedOnesAreUsedUpAndActForTheirTime) {
    YardGame game{WithBoxes({{"BOOSTS_ITEM_Crazy", 2}})};
    PlayerController& player = *game.Enter(GameMode::Mission).playerController;
    const float speed = player.agent->maxSpeed;
    game.Until("BoostsBox");
    EXPECT_FLOAT_EQ(Time::Scale(), 0.1f);
    // The second tap on the drone takes it off again, which is why one is still owned below while
    // the other two kinds each lose one.
    for (const char* slot : {kStealthySlot, kDroneSlot, kCrazySlot, kDroneSlot}) game.Tap(slot);
    game.Tap("playBtn");
    game.Wait(9.5);
    EXPECT_EQ(Boost(TypeItem::Stealthy).Num(), 0);
    EXPECT_EQ(Boost(TypeItem::Drone).Num(), 1);
    EXPECT_EQ(Boost(TypeItem::Crazy).Num(), 1);
    EXPECT_TRUE(player.isStealthy);
    // Stealth and Crazy are both running. Stealth ends between 9.5 and 11 s, Crazy between 11 and
    // 16 s, so the checks that follow see them end one after the other.
    EXPECT_EQ(ShownCountdowns(), 2);

    game.Wait(1.5);
    EXPECT_FALSE(player.isStealthy);
    EXPECT_EQ(player.GetObject().layer, PlayerController::kLayer);
    EXPECT_FLOAT_EQ(player.agent->maxSpeed, speed * 1.5f);
    game.Wait(5);
    EXPECT_EQ(player.agent->maxSpeed, speed);
    EXPECT_EQ(ShownCountdowns(), 0);

    // What is still owned stays equipped.
    game.Enter(GameMode::Mission);
    game.Until("BoostsBox");
    game.Back();
    EXPECT_FALSE(Boost(TypeItem::Stealthy).IsUse());
    EXPECT_EQ(Boost(TypeItem::Stealthy).Num(), 0);
    // Leaving the box with Back uses up what is equipped too: the second Crazy is gone.
    EXPECT_EQ(Boost(TypeItem::Crazy).Num(), 0);
}

TEST(Boosts, TheDroneCountdownShowsItsIconAtSevenTenthsOfItsSizeAndLeavesTheIconAsItWas) {
    YardGame game;
    const Object* scene = &game.Enter(GameMode::Mission).GetObject();
    while (scene->Parent()) scene = scene->Parent();
    // Found whether or not the level has put its countdowns away yet.
    ItemPlayerCountDown& countdown = *scene->GetInChildren<ItemPlayerCountDown>();
    const Object& icon = *countdown.GetObject().Find("icon");
    const auto layout = [&](TypeItem type) {
        countdown.Init(type, 3);
        return std::pair{icon.Size(), icon.Scale()};
    };
    // The order matters: the drone's layout comes between two others, so the last check proves
    // that its size and scale do not stick to the icon.
    const auto authored = layout(TypeItem::Stealthy);
    const auto drone = layout(TypeItem::Drone);
    EXPECT_EQ(drone.first, icon.Get<Image>()->sprite->size * Canvas::ArtScaleOf(icon));
    EXPECT_EQ(drone.second, Vec2(0.7f));
    EXPECT_NE(drone.first, authored.first);
    EXPECT_EQ(layout(TypeItem::Crazy), authored);
}

TEST(Boosts, TheDroneKillsAllInRangeWithOneVolleyUntilItLeaves) {
    // Delay, distance and enemies left of two. At 1 s both die at a distance of 3 and both live at
    // 5; at 7 s the drone has gone, so even those at 3 live.
    for (const auto& [delay, distance, left] : {std::tuple{1, 3.f, 0}, {1, 5.f, 2}, {7, 3.f, 2}}) {
        YardGame game{WithBoxes({{"BOOSTS_ITEM_USE_Drone", 1}})};
        GamePlayController& scene = game.Enter(GameMode::Mission);
        game.Tap("playBtn");
        game.Wait(delay);
        Physics::Teleport(scene.listEnemies[0]->GetObject(), {0.5f, distance});
        Physics::Teleport(scene.listEnemies[1]->GetObject(), {0.5f, -distance});
        game.Wait(0.2);
        EXPECT_EQ(std::ssize(scene.listEnemies), left) << distance << " away after " << delay << " s";
    }
}

TEST(Boosts, TheFirstBoxesTeachOneSlotEachAndThenTheVideo) {
    YardGame game{WithBoxes({{"IS_TUT_BOOT", 0}, {"BOOSTS_ITEM_Stealthy", 9}, {"BOOSTS_ITEM_Drone", 9}})};
    const auto held = [] {
        return Boost(TypeItem::Stealthy).Num() + Boost(TypeItem::Drone).Num() + Boost(TypeItem::Crazy).Num();
    };
    for (int open = 1; open <= 4; ++open) {
        game.Enter(GameMode::Mission);
        game.Until("BoostsBox");
        // The nth box has n open slots, and using the newest one moves the tutorial to step n. The
        // fourth box adds the slot that is paid for with a video.
        EXPECT_EQ(std::ranges::count(game.Buttons(), "btnAdd"), open);
        if (open == 4) break;
        game.Tap(fmt::format("btnAdd#{}", open));
        EXPECT_EQ(kTutorialStep(), open);
        game.Tap("playBtn");
    }
    const int before = held();
    game.Tap(kRandomSlot);
    game.FinishAd();
    game.Until("PopupRewardBase");
    // The video may give any kind, so the sum over the three is compared. It rises by 2, and the
    // tutorial jumps from step 3 to 5.
    EXPECT_EQ(held(), before + 2);
    EXPECT_EQ(kTutorialStep(), 5);
}

TEST(Boosts, AnEmptySlotLeadsToTheShopWhoseOffersEquipIt) {
    struct Case {
        const char* button;
        int bought;
        int gemsLeft;
    };
    // Button, number bought and gems left of 10: the pack of 4 costs 7 gems, while the purchase
    // and the video leave them alone.
    for (const auto [button, bought, gemsLeft] :
         {Case{"btnBuyGem#2", 4, 3}, {"btnBuyIap", 40, 10}, {"btnVideo", 1, 10}}) {
        YardGame game{WithBoxes({{"BOOSTS_ITEM_Drone", 0}, {"GEM", 10}})};
        GamePlayController& scene = game.Enter(GameMode::Mission);
        game.Until("BoostsBox");
        game.Tap(kDroneSlot);
        game.Until("ShopBoostsBox");
        EXPECT_TRUE(game.Shows(fmt::format("x{}", bought)));
        EXPECT_FALSE(scene.gameScene->IsActive());

        game.Tap(button);
        // Only the video offer gives a single one, so this picks the case that has an
        // advertisement to finish.
        if (bought == 1) game.FinishAd();
        game.Tap("claimBtn");
        game.Tap("closeBtn");
        EXPECT_EQ(Boost(TypeItem::Drone).Num(), bought);
        EXPECT_TRUE(Boost(TypeItem::Drone).IsUse());
        // The slot shows what would remain after play: one of those bought is equipped already, so
        // 4 show as 3.
        EXPECT_EQ(SlotCount("box_boost", 1), std::to_string(bought - 1)) << button;
        EXPECT_EQ(DataManager::Gem(), gemsLeft);
        EXPECT_TRUE(scene.gameScene->IsActive());
    }
}

TEST(Boosts, EndlessOffersThemBeforeEveryOtherLevelAndEndsThemWithIt) {
    YardGame game{
        WithBoxes({{"BOOSTS_ITEM_Healty", 0}, {"BOOSTS_ITEM_USE_Stealthy", 1}, {"BOOSTS_ITEM_USE_Drone", 1}})};
    GamePlayController& scene = game.Enter(GameMode::Endless);
    PlayerController& player = *scene.playerController;
    // Two levels pass without an offer and the box comes before the third. The damage taken here
    // gives the healing boost something to restore.
    for (int level = 1; level <= 2; ++level) {
        game.Wait(1);
        EXPECT_THAT(game.Popups(), IsEmpty());
        player.HitDam(5);
        KillGuards();
        game.Wait(2);
    }
    game.Until("BootsEnlessBox");
    game.Tap("addVideoBtn");
    game.FinishAd();
    game.Tap("claimBtn");
    game.Tap("playBtn");
    game.Wait(1);
    EXPECT_EQ(player.Hp(), player.maxHp);
    // Stealth and the drone have countdowns. Healing acts at once and shows none.
    EXPECT_EQ(ShownCountdowns(), 2);

    KillGuards();
    game.Wait(3);
    // About 4 s after the start stealth would still be running by time alone, so it is the end of
    // the level that stops it.
    EXPECT_FALSE(player.isStealthy);
    EXPECT_GT(Distance(scene.droneController->GetObject().Position(), player.Position()), 100);
    EXPECT_EQ(ShownCountdowns(), 0);
    EXPECT_THAT(game.Popups(), IsEmpty());
    EXPECT_EQ(Time::Scale(), 1);
}

TEST(Boosts, OneGivenForAVideoInEndlessIsEquippedOnce) {
    // Tutorial step before and after: from 0 the given boost counts as the first lesson, and from
    // 3 the video is the last one, which ends at 5.
    for (const auto& [step, next] : {std::pair{0, 1}, {3, 5}}) {
        YardGame game{WithBoxes({{"IS_TUT_BOOT", step}, {"BOOSTS_ITEM_Healty", 0}})};
        game.Enter(GameMode::Endless);
        for (int level = 1; level <= 2; ++level) {
            game.Wait(1);
            KillGuards();
            game.Wait(2);
        }
        game.Until("BootsEnlessBox");
        game.Tap("addVideoBtn");
        game.FinishAd();
        game.Until("PopupRewardBase");
        EXPECT_EQ(kTutorialStep(), next) << "from " << step;
        EXPECT_TRUE(ShowsPlayHand("box_boost_enless")) << "from " << step;
    }
}

TEST(Boosts, ThoseRunningAtADeathStayOnAfterTheRevive) {
    YardGame game{WithBoxes({{"BOOSTS_ITEM_USE_Stealthy", 1}})};
    GamePlayController& scene = game.Enter(GameMode::Mission);
    game.Tap("playBtn");
    KillPlayer();
    game.Wait(2);
    scene.RetryLevel();
    // Longer than stealth lasts in an ordinary mission, where it is over within 11 s, so it must
    // have been carried past the revive.
    game.Wait(12);
    EXPECT_TRUE(scene.playerController->isStealthy);
}
