#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/render/Visual.h"

namespace engine {

/// Triangles of one colour, in its object's own space.
class Mesh : public Visual {
public:
    void Draw(Painter& painter) const override;

    std::vector<Vec2> vertices;
    /// Three indices into `vertices` each. A triangle with a corner that is not there is left out.
    std::vector<int> triangles;
};

}  // namespace engine
