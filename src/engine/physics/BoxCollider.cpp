/*
 * Builds the shape afresh from the object's box and world transform at each call.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"

namespace engine {

REGISTER_COMPONENT(BoxCollider);

Shape BoxCollider::WorldShape() const { return Shape::Box(GetObject().Box(), GetObject().ToWorld()); }

}  // namespace engine
