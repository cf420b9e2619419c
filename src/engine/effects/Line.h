#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/effects/Gradient.h"
#include "engine/render/Visual.h"

namespace engine {

/// A line through points of the world, or of the canvas, wherever its own object is.
class Line : public Visual {
public:
    void Bind(Fields& fields) override;
    void Draw(Painter& painter) const override;

    std::vector<Vec2> points;
    float width = 0.1f;
    /// Each point takes its colour by how far along the line it is, from 0 to 1.
    Gradient gradient;
    /// On each side, beyond `width`.
    float outlineWidth = 0;
    Color outlineColor = Color::Hex(0x0b1020);
};

}  // namespace engine
