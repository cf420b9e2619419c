#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

#include "core/Prelude.h"
#include "core/events/EventID.h"
#include "core/types/TypeItem.h"

namespace game {

using EventParam = std::variant<std::monostate, std::string, TypeItem>;
using EventListener = Callback<const EventParam&>;

/// The scene's event bus. Listeners run at once, in the order of their registration, and end with the scene.
class EventDispatcher : public Component {
public:
    /// Made on first use. Empty only while a scene is being torn down.
    static Ref<EventDispatcher> Instance();
    static bool HasInstance() { return static_cast<bool>(s_instance); }

    void RegisterListener(EventID eventID, const EventListener& callback);
    /// Removes the latest registration of this callback or a copy of it.
    void RemoveListener(EventID eventID, const EventListener& callback);
    void PostEvent(EventID eventID, const EventParam& param);
    void ClearAllListener() { _listeners.clear(); }

protected:
    void OnCreate() override;
    void OnRemove() override;

private:
    static inline Ref<EventDispatcher> s_instance;

    std::map<EventID, std::vector<EventListener>> _listeners;
};

/// Shortcuts to the current scene's bus. A listener goes with its owner, so it need not be removed.
inline namespace EventDispatcherExtension {

void RegisterListener(EventID eventID, const EventListener& callback);
void RemoveListener(EventID eventID, const EventListener& callback);
void PostEvent(EventID eventID, const EventParam& param = {});

}  // namespace EventDispatcherExtension
}  // namespace game
