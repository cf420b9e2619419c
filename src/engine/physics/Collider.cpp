/*
 * Keeps the collider registered with Physics from activation to deactivation.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Fields.h"

namespace engine {

Collider::~Collider() {
    // Only a collider destroyed while still live has a serial here and must be taken out.
    if (serial != 0) Physics::Instance().Remove(*this);
}

void Collider::Bind(Fields& fields) {
    fields.Read("isTrigger", isTrigger);
    fields.Read("touches", touches);
}

void Collider::OnActivate() { Physics::Instance().Add(*this); }

void Collider::OnDeactivate() { Physics::Instance().Remove(*this); }

}  // namespace engine
