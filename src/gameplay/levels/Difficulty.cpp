/*
 * Picks the damage multiplier from the running level's row or, with no controller, from the remote
 * table by level number.
 */
#include "gameplay/levels/Difficulty.h"

#include "core/data/DataManager.h"
#include "gameplay/scene/GamePlayController.h"
#include "services/remote/RemoteConfigController.h"

namespace game {

float DamageFactor() {
    const auto controller = GamePlayController::Instance();
    const auto row = controller
                         ? controller->dataCurrentLevelConfig
                         : RemoteConfigController::Instance()->dataLevel.GetDataConfig(DataManager::CurrentLevel());
    if (!row) return 1;
    // Reaching the limit is enough: with a limit of 3, the third death brings the lower
    // coefficient.
    const bool isStruggling = DataManager::NumPlayerDiedInLevel() >= row->num_max_player_die;
    return isStruggling ? row->damage_coefficient_down : row->damage_coefficient;
}

}  // namespace game
