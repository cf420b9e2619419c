#pragma once

#include "core/Prelude.h"
#include "core/data/DataManager.h"
#include "core/types/TypeItem.h"

namespace game {

class DailyQuestView;
struct DailyQuestDatabase;

enum class QuestStatus { Doing, Finished, Claimed };

/// Each day asks for a number of one item, which the levels scatter, and has chests along the way.
class DailyQuestController : public Component {
public:
    /// Ignores everything but today's item.
    static void CollectItem(TypeItem item, int sum);

    static TypeItem CurItemRequire() { return TypeItem{DataManager::DailyQuestCurItemRequire()}; }
    static int CurProgress() { return DataManager::DailyQuestProgress(); }
    static int AmountRequire() { return DataManager::DailyQuestAmountRequire(); }
    static bool IsFinishCurrentDay() { return CurProgress() >= AmountRequire(); }
    /// Where a chest stands on the bar, from 0 to 1.
    static float GetPecentOpenChest(int chest);

    void Bind(Fields& fields) override;

    /// Starts a new day if one is due, and from then on whenever one is.
    void InitQuest();

    QuestStatus GetStatusQuest(int chest) const;
    /// Opens a chest that is `Finished`.
    void ClaimChest(int chest);

    const DailyQuestDatabase* dataDailyQuest = nullptr;

private:
    static bool IsResetQuest();

    void CreateNew();
    Routine WatchForNewDay();

    Ref<DailyQuestView> view;
};

}  // namespace game
