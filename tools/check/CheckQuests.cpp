/*
 * Checks that the quest table has enough kinds to refill the slots, and that each quest has a kind
 * of its own, can be advanced, pays a basic item and has a text.
 */
#include "check/ContentCheck.h"
#include "core/app/DataContains.h"
#include "core/text/Localization.h"
#include "rewards/quests/QuestDatabase.h"
#include "rewards/quests/QuestSlots.h"

namespace check {
namespace {

using namespace game;

void CheckQuests(Report& report) {
    const std::string file = "tables/Quests.json";
    const QuestDatabase& table = *Tables().questDatabase;
    // One kind to replace a claimed quest with, and one for the unlocking that runs out.
    report.Expect(table.lsQuest.size() >= kQuestSlots.size() + 2, file, "there are too few kinds to refill a slot");
    for (const Quest& quest : table.lsQuest) {
        const auto expect = [&](bool isWell, const char* problem) {
            report.Expect(isWell, file, quest.description + problem);
        };
        // The lookup by kind returns one row, so a second row of that kind has another address and
        // fails.
        expect(table.GetQuestByType(quest.questType) == &quest, " repeats a kind");
        expect(quest.questType != QuestEnum::Pass_Level_With_No_Damage, " is of a kind that nothing advances");
        expect(quest.reward > 0 && quest.itemType <= TypeItem::Energy, " pays no coins, gems or energy");
        expect(Localization::Exists(quest.description), " is no text");
    }
}

const Check kQuests{CheckQuests};

}  // namespace
}  // namespace check
