/*
 * Supplies the following camera with the current level's player and limits.
 */
#include "gameplay/view/CameraController.h"

#include "gameplay/levels/Level.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/scene/GamePlayController.h"

namespace game {

REGISTER_COMPONENT(CameraController);

void CameraController::Init() {
    // Without a player controller `player` keeps its value, and the start routine waits if that is
    // null.
    if (const auto character = GamePlayController::Instance()->playerController) player = &character->GetObject();
    StartFollowing();
}

void CameraController::ReInitCamera() {
    StartRoutine(SetStartCamera(false));
    isInited = true;
}

std::optional<Rect> CameraController::Limits() const {
    // Asked anew at each move, so a new level's limits apply at once.
    const Ref<Level> level = GamePlayController::Instance()->currentLevel;
    return level ? std::optional{level->Limits()} : std::nullopt;
}

}  // namespace game
