#pragma once

#include "engine/effects/Gradient.h"
#include "engine/render/Visual.h"

namespace engine {

/// Darkens its box toward the edges as an elliptic gradient from the middle would, in rings of triangles whose corners
/// carry the colours. The clear middle is not drawn at all, which spares a software renderer much of the screen.
class Vignette : public Visual {
public:
    void Bind(Fields& fields) override;
    void Draw(Painter& painter) const override;

    /// At fractions of `reach` from the middle. Before the first key it is that key's colour.
    Gradient gradient;
    /// Where the gradient ends, as a fraction of the box's width and of its height.
    float reach = 0.72f;
};

}  // namespace engine
