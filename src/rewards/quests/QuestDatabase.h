#pragma once

#include "core/tables/Table.h"
#include "core/types/TypeItem.h"
#include "engine/render/Sprite.h"

namespace game {

/// Saves hold these by number.
enum class QuestEnum {
    Kill_X_Enemy,
    Complete_X_Level,
    Watch_X_Video,
    Finish_With_Full_Health,
    Pass_Level_With_No_Damage,
    Spent_X_Gem,
    Unlock_New_X_Character
};

/// One kind of quest. Its progress and its requirement are saved under the kind, not under the slot.
struct Quest {
    void Read(Table& table);

    int QuestId() const { return static_cast<int>(questType); }
    int Progress() const;
    int Requirement() const;
    bool IsQuestComplete() const { return Progress() >= Requirement(); }
    bool IsCurrentQuest() const;

    void ClaimReward() const;
    /// Starts it over, with a new requirement.
    void ResetQuest() const;

    QuestEnum questType = QuestEnum::Kill_X_Enemy;
    int requirementMin = 0;
    /// Never drawn itself.
    int requirementMax = 0;
    TypeItem itemType = TypeItem::Coin;
    int reward = 0;
    /// The key of a text, whose "{0}" is the requirement.
    std::string description;
    Sprite iconQuest;
};

struct QuestDatabase {
    void Read(Table& table) { table.Rows("lsQuest", lsQuest); }

    /// Advances the quest of that kind if it is in a slot and not yet complete. It may be called from any scene.
    static void UpdateQuest(QuestEnum typeQuestUpgrade, int addProgress);

    /// Null for a kind without a row.
    const Quest* GetQuestByType(QuestEnum type) const { return FindRow(lsQuest, &Quest::questType, type); }
    std::vector<int> GetAllTypeQuest() const;

    std::vector<Quest> lsQuest;
};

}  // namespace game
