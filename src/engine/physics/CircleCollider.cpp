/*
 * Reads a radius and scales it into a world circle.
 */
#include "engine/physics/CircleCollider.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Registry.h"

namespace engine {

REGISTER_COMPONENT(CircleCollider);

void CircleCollider::Bind(Fields& fields) {
    Collider::Bind(fields);
    fields.Read("radius", radius);
}

Shape CircleCollider::WorldShape() const {
    const Transform& toWorld = GetObject().ToWorld();
    // The longer axis decides, so a radius of 0.5 under scales of 2 and 3 becomes 1.5.
    return Shape::Circle(toWorld.origin, radius * std::max(Length(toWorld.xAxis), Length(toWorld.yAxis)));
}

}  // namespace engine
