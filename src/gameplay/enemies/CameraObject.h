#pragma once

#include "gameplay/enemies/Watcher.h"

namespace game {

/// A security camera. It cannot be killed: it sweeps its light, and raises the alarm once for each sighting.
class CameraObject : public Watcher {
public:
    /// How far its head turns to either side of the way that the mount faces, in degrees: first to one side in 2
    /// seconds, and then back and forth in 8.
    static constexpr float kSweepAngle = 80;

    void Bind(Fields& fields) override;

protected:
    void OnBegin() override { RotateCamera(); }

private:
    void RotateCamera();
    void CheckDetect();
    bool CheckHitPlayer() const { return IsPlayerInCone(dynamicLight->LightRadius, 0); }
    void LookAtPlayer();

    /// The head, which carries the light.
    Ref<Object> cameraObject;
    /// The alarm has sounded, and no sweep has missed the player since.
    bool isAlramSound = false;
    /// The sweeps since the last sighting.
    int countRotate = 0;
};

}  // namespace game
