#pragma once

#include <deque>
#include <map>
#include <optional>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Service.h"
#include "engine/input/Widget.h"
#include "platform/window/InputEvent.h"

namespace engine {

/// Turns the window's events into presses. The first finger down is the *pointer*: it goes to the topmost widget
/// under it, or else to the world. However short, a press is held for two frames and goes down in exactly one.
class Input : public Service<Input> {
public:
    void Push(platform::InputEvent event) { queue.push_back(std::move(event)); }

    /// Whether every event has been handled.
    bool IsIdle() const { return queue.empty(); }

    /// The pointer went down on the world in this frame.
    bool PointerDown() const { return PointerHeld() && press->age == 0; }
    /// The pointer went down on the world and has not come up.
    bool PointerHeld() const { return press && press->onWorld; }
    /// The pointer went down in this frame, on the world or on a widget.
    bool AnyPointerDown() const { return press && press->age == 0; }
    /// A screen point.
    Vec2 PointerPosition() const { return position; }
    Vec2 PointerInWorld() const;
    /// The screen points of all the fingers that are down.
    std::vector<Vec2> Touches() const;

    bool BackReleased() const { return back; }

    /// The widget that was pressed last, to which typing goes.
    Ref<Widget> Focus() const { return focus; }

    /// No pointer or key reaches anything whenever `blocker` is live, unless the app is covered.
    void BlockWhileLive(const Component& blocker);
    bool IsBlocked() const;

    /// Forgets the fingers and what is queued, as when the app is paused.
    void Reset();

    void Advance();

private:
    struct Press {
        int pointer = 0;
        Vec2 start;
        bool onWorld = false;
        Ref<Widget> widget;
        int age = 0;
    };

    /// Returns false to keep the event, and those after it, for the next frame.
    bool Handle(const platform::InputEvent& event);
    void Begin(int pointer, Vec2 point);
    void Drag(Vec2 point);
    void End(Vec2 point);
    void Cancel();

    std::deque<platform::InputEvent> queue;
    std::map<int, Vec2> touches;
    std::optional<Press> press;
    Vec2 position;
    Ref<Widget> focus;
    bool back = false;
    /// One deed a frame, so that the next finds the screen as this one leaves it.
    bool acted = false;
    std::vector<Ref<const Component>> blockers;
};

}  // namespace engine
