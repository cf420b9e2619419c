#pragma once

#include "engine/physics/ConvexCollider.h"

namespace engine {

/// A circle around its object's origin.
class CircleCollider : public ConvexCollider {
public:
    void Bind(Fields& fields) override;

    float radius = 0.5f;

private:
    Shape WorldShape() const override;
};

}  // namespace engine
