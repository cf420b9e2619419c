#pragma once

#include "core/data/DataManager.h"
#include "core/types/GameMode.h"
#include "services/remote/Remote.h"

namespace game {

/// The terms on which a mode other than Mission can be played.
struct SubMode {
    bool IsUnlocked() const { return DataManager::CurrentLevel() >= unlockLevel(); }

    /// Whether the home screen should point the player to it.
    bool IsNews() const { return !isInMaintenance() && IsUnlocked() && tutoredAtHome() == 0; }

    GameMode gameMode;
    Remote<int> unlockLevel;
    Remote<bool> isInMaintenance;
    Remote<int> cost;
    // Both are 1 once it has been played: one for the hand on its card, one for the hand at home.
    Stored<int> tutored;
    Stored<int> tutoredAtHome;
};

constexpr SubMode kEndlessMode{.gameMode = GameMode::Endless,
                               .unlockLevel = {"level_unlock_enless", 10},
                               .isInMaintenance = {"maintain_enless_1", false},
                               .cost = {"enegry_enless", 5},
                               .tutored = {"Is_Tut_Play_Enless"},
                               .tutoredAtHome = {"Is_Tut_Play_Enless_MainHome"}};

constexpr SubMode kRescueMode{.gameMode = GameMode::Rescue,
                              .unlockLevel = {"level_unlock_hostage", 13},
                              .isInMaintenance = {"maintain_hostage_1", false},
                              .cost = {"enegry_hostage", 5},
                              .tutored = {"Is_Tut_Play_Hostage"},
                              .tutoredAtHome = {"Is_Tut_Play_Hostage_MainHome"}};

}  // namespace game
