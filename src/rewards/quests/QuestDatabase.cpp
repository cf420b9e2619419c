/*
 * Holds the rules of quest progress: how it is saved, advanced, reset and paid out. `ResetQuest`
 * zeroes the progress and draws a requirement, `UpdateQuest` adds to the progress while the kind
 * sits in a slot, and `ClaimReward` grants the reward. Rows stay constant, since what changes
 * lives in the two stored families, keyed by `QuestId`.
 */
#include "rewards/quests/QuestDatabase.h"

#include "core/app/DataContains.h"
#include "core/util/Saturating.h"
#include "rewards/grant/RewardDatabase.h"
#include "rewards/quests/QuestSlots.h"

namespace game {
namespace {

constexpr StoredFamily<Stored<int>> kProgress{{StringHelper::QUEST_PROGRESS, 0, kFlushed}};
constexpr StoredFamily<Stored<int>> kRequirement{{StringHelper::QUEST_REQUIREMENT, 0, kFlushed}};

}  // namespace

void Quest::Read(Table& table) {
    table.Require("questType", questType);
    table.Require("requirementMin", requirementMin);
    table.Require("requirementMax", requirementMax);
    table.Require("itemType", itemType);
    table.Require("reward", reward);
    table.Require("description", description);
    table.Require("iconQuest", iconQuest);
    // A minimum of 1 keeps a quest from being complete at progress 0, right after its reset.
    if (requirementMin < 1 || requirementMax < requirementMin) table.Fail("the requirement needs a range from 1 up");
}

int Quest::Progress() const { return kProgress(QuestId()); }
int Quest::Requirement() const { return kRequirement(QuestId()); }

bool Quest::IsCurrentQuest() const {
    return std::ranges::any_of(kQuestSlots, [this](const Stored<int>& kind) { return kind() == QuestId(); });
}

// Does not test for completion, so the caller must. The progress is cleared before the grant.
void Quest::ClaimReward() const {
    kProgress.Set(QuestId(), 0);
    RewardDatabase::Claim(itemType, reward, Reason::QuestReward, true);
}

void Quest::ResetQuest() const {
    kProgress.Set(QuestId(), 0);
    kRequirement.Set(QuestId(), Random::Range(requirementMin, requirementMax));
}

void QuestDatabase::UpdateQuest(QuestEnum typeQuestUpgrade, int addProgress) {
    if (!DataContains::Instance()) return;
    const Quest* quest = Tables().questDatabase->GetQuestByType(typeQuestUpgrade);
    if (!quest || !quest->IsCurrentQuest() || quest->IsQuestComplete()) return;
    // The sum may pass the requirement: 4 of 5 plus 3 is stored as 7, and later calls then return
    // early.
    kProgress.Set(quest->QuestId(), SaturatingAdd(quest->Progress(), addProgress));
}

std::vector<int> QuestDatabase::GetAllTypeQuest() const {
    std::vector<int> kinds;
    std::ranges::transform(lsQuest, std::back_inserter(kinds), &Quest::QuestId);
    return kinds;
}

}  // namespace game
