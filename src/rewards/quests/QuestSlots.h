#pragma once

#include <array>

#include "core/data/DataManager.h"

namespace game {

/// The kind of quest in each slot, which is negative until the slot is first filled.
constexpr std::array kQuestSlots{DataManager::QuestCurrent_0, DataManager::QuestCurrent_1, DataManager::QuestCurrent_2};

}  // namespace game
