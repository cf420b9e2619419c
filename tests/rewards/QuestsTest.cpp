/*
 * Starts games on saves that hold chosen quests in their slots, moves those quests on by play,
 * taps or direct calls, and reads back progress, balances and screens. WithQuests writes the save
 * before the game starts, and QuestOf reads the game's tables, so the tests call it only once
 * their game is up.
 */
#include "core/app/DataContains.h"
#include "core/data/DataManager.h"
#include "home/characters/DataPlayer.h"
#include "home/screen/HomeController.h"
#include "rewards/quests/QuestController.h"
#include "rewards/quests/QuestDatabase.h"
#include "rewards/quests/QuestSlots.h"
#include "support/YardGame.h"

using namespace game;
using enum QuestEnum;

namespace {

struct Slot {
    QuestEnum kind;
    int progress;
    int requirement;
};

// A slot's position keys only QUEST_CURRENT. Progress and requirement are keyed by the number of
// the kind, so two slots of one kind would share them and the later would win.
Save WithQuests(const std::vector<Slot>& slots) {
    Save save = AtHome({{"COIN", 0}, {"GEM", 10}});
    for (int index = 0; const auto& [kind, progress, requirement] : slots) {
        const int id = static_cast<int>(kind);
        save[fmt::format("QUEST_CURRENT_{}", index++)] = id;
        save[fmt::format("QUEST_PROGRESS_{}", id)] = progress;
        save[fmt::format("QUEST_REQUIREMENT_{}", id)] = requirement;
    }
    return save;
}

const Quest& QuestOf(QuestEnum kind) { return *Tables().questDatabase->GetQuestByType(kind); }

}  // namespace

TEST(Quests, ALevelAdvancesKillsAndWinsAndOnlyAnUnhurtWinCountsAsSuch) {
    for (const bool isHurt : {false, true}) {
        YardGame game{
            {.save = WithQuests({{Kill_X_Enemy, 0, 9}, {Complete_X_Level, 0, 9}, {Finish_With_Full_Health, 0, 9}})}};
        GamePlayController& level = game.Enter(GameMode::Mission);
        game.Wait(4);
        if (isHurt) level.playerController->HitDam(1);
        KillGuards();
        game.Until("EndGameBox");
        EXPECT_EQ(QuestOf(Kill_X_Enemy).Progress(), 2);
        EXPECT_EQ(QuestOf(Complete_X_Level).Progress(), 1);
        EXPECT_EQ(QuestOf(Finish_With_Full_Health).Progress(), isHurt ? 0 : 1);
    }
}

TEST(Quests, OnlyAnIncompleteQuestInASlotAdvances) {
    BareGame game{{.save = WithQuests({{Spent_X_Gem, 0, 5}})}};
    // Each pair is a change in gems and the progress after it. Gaining 3 counts nothing, spending
    // 3 and then 4 gives 3 and 7, and the last gem adds nothing because 7 is already past the
    // requirement of 5.
    for (const auto& [gems, progress] : {std::pair{3, 0}, {-3, 3}, {-4, 7}, {-1, 7}}) {
        DataManager::AddGem(gems, false);
        EXPECT_EQ(QuestOf(Spent_X_Gem).Progress(), progress) << gems;
    }
    // This kind is in no slot, so the update must leave it at 0.
    QuestDatabase::UpdateQuest(Kill_X_Enemy, 1);
    EXPECT_EQ(QuestOf(Kill_X_Enemy).Progress(), 0);
}

TEST(Quests, AClaimPaysOnceHoweverOftenItIsTappedAndRefillsTheSlot) {
    TestGame game{{.save = WithQuests({{Kill_X_Enemy, 11, 10}})}};
    game.Until("MainHome");
    EXPECT_TRUE(game.Shows("11/10"));
    for (int tap = 0; tap < 3; ++tap) game.Tap("btClaim");
    game.Wait(2);
    EXPECT_TRUE(game.IsUp("MainHome"));
    // The save starts without coins, so a balance of exactly one reward shows that the extra taps
    // paid nothing.
    EXPECT_EQ(DataManager::Coin(), QuestOf(Kill_X_Enemy).reward);
    EXPECT_EQ(QuestOf(Kill_X_Enemy).Progress(), 0);
    EXPECT_FALSE(QuestOf(Kill_X_Enemy).IsCurrentQuest());
}

TEST(Quests, ADrawRepeatsNoSlotAndAsksForNoCharacterWhenAllAreOwned) {
    TestGame game{{.save = WithQuests({{Kill_X_Enemy, 0, 9}, {Watch_X_Video, 0, 9}, {Spent_X_Gem, 0, 9}})}};
    game.Until("MainHome");
    for (const DataPlayerModle& character : Tables().dataPlayer->datas) character.Unlock();
    for (std::size_t draw = 0; draw < 60; ++draw) {
        // Read before the draw, so the quest being replaced is barred as well as the other two.
        // The unlock quest is barred because every character is owned by now.
        const std::array taken{kQuestSlots[0](), kQuestSlots[1](), kQuestSlots[2](),
                               static_cast<int>(Unlock_New_X_Character)};
        HomeController::Instance()->questController->RandomNewQuest(draw % 3);
        ASSERT_THAT(taken, testing::Not(testing::Contains(kQuestSlots[draw % 3]())));
    }
}

TEST(Quests, TheSlotsOwnVideoCountsTwiceAndClaimsOnlyWhenThatCompletesIt) {
    TestGame game{{.save = WithQuests({{Watch_X_Video, 0, 4}})}};
    game.Until("MainHome");
    const auto watch = [&] {
        game.Wait(2);
        game.Tap("btClaim");
        game.FinishAd();
        game.Wait(2);
        EXPECT_EQ(game.Ad(), "none");
    };
    // One video counts 2, so the first stops at 2 of 4 and pays nothing, and the second reaches 4
    // and claims.
    watch();
    EXPECT_TRUE(game.Shows("2/4"));
    EXPECT_EQ(DataManager::Gem(), 10);
    watch();
    EXPECT_EQ(DataManager::Gem(), 10 + QuestOf(Watch_X_Video).reward);
    EXPECT_FALSE(QuestOf(Watch_X_Video).IsCurrentQuest());
}

TEST(Quests, AnIncompleteQuestLeadsToWhereItAdvances) {
    for (const auto& [kind, place] :
         {std::pair{Spent_X_Gem, "InappBox"}, {Unlock_New_X_Character, "UpgradePlayerBox"}, {Kill_X_Enemy, "Games"}}) {
        TestGame game{{.save = WithQuests({{kind, 0, 1}}), .remote = {{"level_start_show_boots", "1000"}}}};
        game.Until("MainHome");
        game.Tap("btClaim");
        EXPECT_NO_THROW(game.Until(place));
    }
}
