#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A collider of one shape, which moves, turns and scales with its object.
class ConvexCollider : public Collider {
public:
    Rect Bounds() const override { return WorldShape().Bounds(); }

    void CollectShapes(const Rect& area, std::vector<Shape>& shapes) const override {
        const Shape shape = WorldShape();
        if (Meet(shape.Bounds(), area)) shapes.push_back(shape);
    }

private:
    virtual Shape WorldShape() const = 0;
};

}  // namespace engine
