#pragma once

#include "core/Prelude.h"

namespace game {

class QuestItem;

/// Keeps a quest in each of the home screen's three slots.
class QuestController : public Component {
public:
    void Bind(Fields& fields) override;

    /// Shows the slots, and fills those that have never been filled.
    void InitQuest();
    /// Starts a quest of a kind that no slot holds, this one included.
    void RandomNewQuest(std::size_t slot);

private:
    std::vector<Ref<QuestItem>> questItems;
};

}  // namespace game
