#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/physics/LayerMask.h"

namespace engine {

/// A sector of light in the world.
struct Beam {
    struct Ray {
        /// Degrees counterclockwise from the beam's heading.
        float bearing;
        Vec2 direction;
        float length;
    };

    /// The rays, by rising bearing, whose ends outline what the colliders on these layers leave lit. Besides those that
    /// the arc and the shadows need, there is one at each of `bearings`.
    std::vector<Ray> Trace(LayerMask casters, std::vector<float> bearings = {}) const;

    Rect Bounds() const;

    Vec2 eye;
    float heading = 0;
    /// Degrees to either side of the heading, 180 at most.
    float spread = 0;
    float reach = 0;
};

}  // namespace engine
