/*
 * Draws the quests that fill the slots and hands each view its quest to show. A slot stores only
 * the number of a kind: the row behind it comes from the quest table. `InitQuest` shows what is
 * stored and draws for a negative slot, while `RandomNewQuest` replaces whatever the slot holds.
 */
#include "rewards/quests/QuestController.h"

#include "core/app/DataContains.h"
#include "core/util/Helper.h"
#include "home/characters/DataPlayer.h"
#include "rewards/quests/QuestDatabase.h"
#include "rewards/quests/QuestItem.h"
#include "rewards/quests/QuestSlots.h"

namespace game {
namespace {

const Quest* QuestIn(std::size_t slot) {
    return Tables().questDatabase->GetQuestByType(static_cast<QuestEnum>(kQuestSlots[slot]()));
}

bool HasCharacterToUnlock() {
    const auto hasLocked = [](TypeShopPlayer route) { return !Tables().dataPlayer->Locked(route).empty(); };
    return hasLocked(TypeShopPlayer::Coin) || hasLocked(TypeShopPlayer::KnifeGreen) || hasLocked(TypeShopPlayer::ADs);
}

// Slots holding 0, 3 and 5 with no character left to unlock give {0, 3, 5, 6}. An unfilled slot
// adds its negative number, which matches no kind.
std::vector<int> ExcludedKinds() {
    std::vector<int> kinds;
    kinds.reserve(std::size(kQuestSlots) + 1);
    for (const Stored<int>& kind : kQuestSlots) kinds.push_back(kind());
    // A quest that cannot be completed would hold its slot for ever.
    if (!HasCharacterToUnlock()) kinds.push_back(static_cast<int>(QuestEnum::Unlock_New_X_Character));
    return kinds;
}

}  // namespace

REGISTER_COMPONENT(QuestController);

void QuestController::Bind(Fields& fields) {
    fields.Link("questItems", questItems);
    if (questItems.size() != kQuestSlots.size()) fields.Fail("each slot needs its view");
}

void QuestController::InitQuest() {
    for (std::size_t slot = 0; slot < kQuestSlots.size(); ++slot) {
        if (kQuestSlots[slot]() < 0) {
            RandomNewQuest(slot);
        } else {
            questItems[slot]->Init(QuestIn(slot), slot);
        }
    }
}

void QuestController::RandomNewQuest(std::size_t slot) {
    kQuestSlots[slot].Set(Helper::RandomUnduplicated(Tables().questDatabase->GetAllTypeQuest(), ExcludedKinds()));
    const Quest* quest = QuestIn(slot);
    // The reset comes before `Init`, because the view writes the new requirement into its
    // description.
    if (quest) quest->ResetQuest();
    questItems[slot]->Init(quest, slot);
}

}  // namespace game
