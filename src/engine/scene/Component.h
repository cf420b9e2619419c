#pragma once

#include "engine/base/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {

class Fields;
class Object;

/// One behaviour of an object. It is *live*, and gets the callbacks below, while it is enabled on an active object.
class Component : public Referable {
public:
    virtual ~Component() = default;

    Object& GetObject() const { return *object; }

    /// Shorthand for the same call on the component's object.
    void SetActive(bool active) const;
    bool IsActive() const;

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    bool IsLive() const { return live; }

    /// Runs the routine up to its first wait, unless the object is inactive. Deactivation stops it.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() { ++routineEpoch; }

    /// Takes the authored values and references. The template's whole tree exists by now, and no callback has run.
    virtual void Bind(Fields& /*fields*/) {}

protected:
    /// When the object first becomes active. Everything that becomes active together is created before any of it is
    /// activated.
    virtual void OnCreate() {}
    virtual void OnActivate() {}
    /// Once, before the first `OnFrame`.
    virtual void OnBegin() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnDeactivate() {}
    /// Only after an `OnCreate`.
    virtual void OnRemove() {}

    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppQuit() {}

    virtual void OnContactEnter(Object& /*other*/) {}
    virtual void OnContactStay(Object& /*other*/) {}
    virtual void OnContactExit(Object& /*other*/) {}

private:
    friend class Engine;
    friend class Object;
    friend class Physics;
    friend class RoutineState;
    friend class Scene;
    friend class Scheduler;

    void Create();
    /// Activates or deactivates, whichever the flags now ask for.
    void Settle();

    Object* object = nullptr;
    /// A routine lives for as long as this has the value that it had at the routine's start.
    int routineEpoch = 0;
    bool enabled = true;
    bool created = false;
    bool live = false;
    bool listed = false;
    bool begun = false;
};

}  // namespace engine
