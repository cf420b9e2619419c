/*
 * Ends a level by force; one has to be up, as its controller is used without a check.
 */
#pragma once

#include <vector>

#include "gameplay/enemies/EnemyController.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/scene/GamePlayController.h"

/// The level scene that is up.
inline game::GamePlayController& LevelOnScreen() { return *game::GamePlayController::Instance(); }

inline void KillGuards() {
    // Loops over a copy, so WasKilled may change listEnemies.
    for (const auto& guard : std::vector(LevelOnScreen().listEnemies)) guard->WasKilled();
}

inline void KillPlayer() { LevelOnScreen().playerController->HitDam(1000); }
