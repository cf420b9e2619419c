/*
 * Restarts the current pose whenever a clip completes, so a slash gives way to standing or
 * running.
 */
#include "gameplay/player/PlayerFigure.h"

namespace game {

REGISTER_COMPONENT(PlayerFigure);

void PlayerFigure::OnFrame() {
    if (skeleton->IsCompleted()) skeleton->Play(pose);
}

void PlayerFigure::Keep(std::string_view clip) {
    pose = clip;
    if (skeleton->ClipName() != kSlash && skeleton->ClipName() != pose) skeleton->Play(pose);
}

}  // namespace game
