#include "engine/scene/Component.h"

#include "engine/base/Fault.h"
#include "engine/routine/Scheduler.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace engine {

void Component::SetActive(bool active) const { object->SetActive(active); }

bool Component::IsActive() const { return object->IsActive(); }

void Component::SetEnabled(bool value) {
    enabled = value;
    Settle();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return IsActive() ? Scheduler::Instance().Start(std::move(routine), this) : RoutineHandle{};
}

void Component::Create() {
    if (created || !IsActive()) return;
    created = true;
    Contain([this] { OnCreate(); });
}

void Component::Settle() {
    if (live == (created && enabled && IsActive())) return;
    live = !live;
    if (live) Scene::Instance().Enlist(*this);
    Contain([this] { live ? OnActivate() : OnDeactivate(); });
}

}  // namespace engine
