/*
 * Moves the object by its velocity over the step, through MoveBy if it has a NavAgent; without
 * velocity it returns early, which spares the agent a new plan.
 */
#include "engine/physics/Body.h"

#include "engine/base/Time.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"

namespace engine {

REGISTER_COMPONENT(Body);

void Body::OnPhysicsStep() {
    if (velocity == Vec2{}) return;
    const Vec2 offset = velocity * Time::Delta();
    if (const Ref<NavAgent> agent = GetObject().Get<NavAgent>()) {
        agent->MoveBy(offset);
    } else {
        GetObject().SetPosition(GetObject().Position() + offset);
    }
}

}  // namespace engine
