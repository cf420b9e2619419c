#pragma once

#include "engine/physics/ConvexCollider.h"

namespace engine {

/// Its object's box, as `size` and `pivot` give it.
class BoxCollider : public ConvexCollider {
private:
    Shape WorldShape() const override;
};

}  // namespace engine
