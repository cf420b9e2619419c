#pragma once

#include "core/Prelude.h"
#include "engine/light/LightCone.h"

namespace game {

class PlayerController;

/// Whatever looks for the player with a light. The light is the eye, and what it falls on is what is seen.
class Watcher : public Component {
public:
    enum LightColor { kYellow, kRed };

    void Bind(Fields& fields) override;

    void SetColorLight(LightColor color) const;
    void SetActiveLight(bool isActive) const { dynamicLight->SetActive(isActive); }

    Ref<LightCone> dynamicLight;

protected:
    static PlayerController& Player();
    static Vec2 PlayerPosition();
    /// Whether there is a living player within `reach`.
    static bool IsPlayerNear(Vec2 place, float reach);

    Vec2 Eye() const { return dynamicLight->GetObject().Position(); }

    /// Whether the player is near the eye, at most `margin` degrees outside the cone, on a layer that is searched and
    /// behind no obstacle.
    bool IsPlayerInCone(float reach, float margin) const;

private:
    LightMaterial yellowLightMat;
    LightMaterial redLightMat;
    LayerMask layerMaskTarget;
    LayerMask obstacleMask;
};

}  // namespace game
