#pragma once

#include "core/Prelude.h"
#include "engine/render/Camera.h"

namespace game {

/// Base of the cameras that trail the player, and show nothing beyond a map's limits.
class FollowCamera : public Component {
public:
    void Bind(Fields& fields) override;

    /// It follows only while this is set.
    bool isInited = false;

protected:
    /// From `wideAspect` on, a wider screen shows less height instead of more width.
    explicit FollowCamera(float wideAspect) : wideAspect(wideAspect) {}

    /// Nothing while there is no map.
    virtual std::optional<Rect> Limits() const = 0;

    /// Jumps to the player as soon as there is one, and follows from then on.
    void StartFollowing();
    Routine SetStartCamera(bool isSetPos);

    void OnCreate() override;
    void OnLateFrame() override { CheckMoveCamera(); }

    Ref<Object> player;

private:
    void CheckMoveCamera();
    void MoveTowardsPlayer(float fraction);
    void FitWideScreen();

    const float wideAspect;
    Ref<Camera> myCamera;
};

}  // namespace game
