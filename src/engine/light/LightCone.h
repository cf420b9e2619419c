#pragma once

#include <vector>

#include "engine/light/Beam.h"
#include "engine/light/LightMaterial.h"
#include "engine/render/Visual.h"

namespace engine {

/// A flashlight that shines the way its object faces, and is cut by the colliders that would stop a ray. The shadows
/// are traced when, and only when, it is drawn; all that it keeps is its colours, worked out once for its material.
class LightCone : public Visual {
public:
    void Bind(Fields& fields) override;
    void Draw(Painter& painter) const override;

    /// In the world, counterclockwise from the lens.
    std::vector<Vec2> LitPolygon() const;

    /// In world units, whatever the object's scale.
    float LightRadius = 1;
    /// Degrees from edge to edge.
    float RangeAngle = 80;
    /// The layers that cast shadows.
    LayerMask shadowMask;
    LightMaterial material;

private:
    Beam BeamWidenedBy(float degrees) const;

    /// The colours from the lens to the rim, worked out again when the material changes.
    mutable LightMaterial rampMaterial;
    mutable std::vector<Color> ramp;
};

}  // namespace engine
