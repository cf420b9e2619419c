#pragma once

#include "gameplay/view/FollowCamera.h"

namespace game {

/// The level's camera.
class CameraController : public FollowCamera {
public:
    CameraController() : FollowCamera(0.73f) {}

    /// For each level, once it and the player are there.
    void Init();
    /// Follows again, without a jump.
    void ReInitCamera();

private:
    std::optional<Rect> Limits() const override;
};

}  // namespace game
