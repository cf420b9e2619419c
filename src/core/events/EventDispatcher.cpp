/*
 * Delivers events to the callbacks registered under their id. The free functions find the scene's
 * bus through Instance, which creates it when needed, and pass the call on. OnCreate and OnRemove
 * keep s_instance pointing at one live bus, so that a later scene starts with a new one.
 */
#include "core/events/EventDispatcher.h"

#include "engine/scene/Scene.h"

namespace game {

Ref<EventDispatcher> EventDispatcher::Instance() {
    if (!s_instance) {
        if (const auto object = Scene::Instance().CreateObject("Singleton - EventDispatcher")) {
            object->Add<EventDispatcher>();
        }
    }
    // Creating the component fills s_instance through OnCreate, so the static is returned here. It
    // stays empty if no object could be made.
    return s_instance;
}

void EventDispatcher::RegisterListener(EventID eventID, const EventListener& callback) {
    std::vector<EventListener>& callbacks = _listeners[eventID];
    // Callbacks that have become empty are dropped here, which keeps a list from growing as owners
    // come and go.
    std::erase_if(callbacks, [](const EventListener& held) { return !held; });
    callbacks.push_back(callback);
}

void EventDispatcher::RemoveListener(EventID eventID, const EventListener& callback) {
    // Checked first because operator[] would add an empty list for an unknown id.
    if (!_listeners.contains(eventID)) {
        Log::Debug("RemoveListener, not found key : {}", EnumName(eventID));
        return;
    }
    std::vector<EventListener>& callbacks = _listeners[eventID];
    const auto latest = std::find(callbacks.rbegin(), callbacks.rend(), callback);
    // A reverse iterator's base lies one past its element, hence the step. With callbacks A, B, A,
    // removing A erases the last and leaves A, B.
    if (latest != callbacks.rend()) callbacks.erase(std::next(latest).base());
}

void EventDispatcher::PostEvent(EventID eventID, const EventParam& param) {
    const auto found = _listeners.find(eventID);
    if (found == _listeners.end()) {
        Log::Debug("No listeners for this event : {}", EnumName(eventID));
    } else if (found->second.empty()) {
        Log::Debug("PostEvent {}but no listener remain, Remove this key", EnumName(eventID));
        _listeners.erase(found);
    } else {
        // Runs over a copy, since a callback may register or remove listeners and so change the
        // list. One added during the event first hears the next one.
        for (const EventListener& callback : std::vector(found->second)) callback(param);
    }
}

void EventDispatcher::OnCreate() {
    if (s_instance) {
        Log::Debug("An instance of EventDispatcher already exist : {} So destroy this instance : {}",
                   s_instance->GetObject().name, GetObject().name);
        // The whole object goes, not just this component.
        GetObject().Remove();
    } else {
        s_instance = this;
    }
}

void EventDispatcher::OnRemove() {
    // A duplicate being removed must not clear the bus that is in use.
    if (s_instance != this) return;
    ClearAllListener();
    s_instance = nullptr;
}

inline namespace EventDispatcherExtension {

void RegisterListener(EventID eventID, const EventListener& callback) {
    // Without a bus the call does nothing.
    if (const auto bus = EventDispatcher::Instance()) bus->RegisterListener(eventID, callback);
}

void RemoveListener(EventID eventID, const EventListener& callback) {
    if (const auto bus = EventDispatcher::Instance()) bus->RemoveListener(eventID, callback);
}

void PostEvent(EventID eventID, const EventParam& param) {
    if (const auto bus = EventDispatcher::Instance()) bus->PostEvent(eventID, param);
}

}  // namespace EventDispatcherExtension
}  // namespace game
