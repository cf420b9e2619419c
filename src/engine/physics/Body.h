#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// Moves its object in every physics step. An object with a `NavAgent` is kept out of the walls.
class Body : public Component {
public:
    /// World units a second.
    Vec2 velocity;

protected:
    void OnPhysicsStep() override;
};

}  // namespace engine
