/*
 * Queues window events and plays them out in order, once a frame. Advance hands them to Handle
 * until one has to wait, which holds back those behind it. Begin, Drag and End carry a single
 * press through `press` and `focus`, while `touches` also follows the other fingers.
 */
#include "engine/input/Input.h"

#include "engine/Engine.h"
#include "engine/base/Fault.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

// Counted in calls of Advance: a press has age 0 in the call that begins it and 1 in the next, and
// its release waits for the one after.
constexpr int kShortestPress = 2;

Ref<Widget> Enclosing(const Widget& widget) { return widget.GetObject().Parent()->GetInParents<Widget>(); }

}  // namespace

Vec2 Input::PointerInWorld() const { return Camera::ScreenToWorld(position); }

std::vector<Vec2> Input::Touches() const {
    std::vector<Vec2> points;
    points.reserve(touches.size());
    for (const auto& [pointer, point] : touches) points.push_back(point);
    return points;
}

void Input::BlockWhileLive(const Component& blocker) {
    std::erase(blockers, nullptr);
    blockers.emplace_back(&blocker);
}

bool Input::IsBlocked() const {
    if (Engine::Instance().IsCovered()) return false;
    return std::ranges::any_of(blockers, [](const auto& blocker) { return blocker && blocker->IsLive(); });
}

void Input::Reset() {
    queue.clear();
    touches.clear();
    Cancel();
}

void Input::Advance() {
    back = acted = false;
    // This comes before the queue is read, so a press begun below stays at age 0 until the next
    // call.
    if (press) ++press->age;
    if (IsBlocked()) Reset();
    while (!queue.empty()) {
        bool handled = true;
        // Handle gets a copy, since a handler that leads to Reset would destroy the queued event
        // while it is in use.
        Contain([&] { handled = Handle(platform::InputEvent{queue.front()}); });
        if (!handled) break;
        if (!queue.empty()) queue.pop_front();  // A click may have paused the app, which empties the queue.
    }
}

bool Input::Handle(const platform::InputEvent& event) {
    using enum platform::InputEvent::Kind;
    const Vec2 point = Screen::Instance().FromPixels({event.x, event.y});
    const bool isPointer = press && press->pointer == event.pointer;
    switch (event.kind) {
        case PointerDown:
            if (acted) return false;
            if (!Screen::Instance().Bounds().Contains(point)) break;
            touches[event.pointer] = point;
            if (!press) Begin(event.pointer, point);
            break;
        case PointerMove:
            // A move waits out the frame of the press, so that `position` stays where the finger
            // went down.
            if (isPointer && press->age == 0) return false;
            if (touches.contains(event.pointer)) touches[event.pointer] = point;
            if (isPointer) Drag(point);
            break;
        case PointerUp:
            if (isPointer && (press->age < kShortestPress || acted)) return false;
            touches.erase(event.pointer);
            if (isPointer) End(point);
            break;
        case Wheel:
            if (const Widget::Hit hit = Widget::At(point); hit.widget) {
                for (auto widget = hit.widget; widget && !widget->OnWheel(event.wheel);) widget = Enclosing(*widget);
            }
            break;
        case Back:
            if (acted) return false;
            back = acted = true;
            break;
        case Text:
            if (focus && focus->IsLive()) focus->OnText(event.text);
            break;
        case Erase:
            if (focus && focus->IsLive()) focus->OnErase();
            break;
    }
    return true;
}

void Input::Begin(int pointer, Vec2 point) {
    const Widget::Hit hit = Widget::At(point);
    acted = true;
    position = point;
    focus = hit.acts ? hit.widget : nullptr;
    press = Press{.pointer = pointer, .start = point, .onWorld = !hit.widget, .widget = hit.widget};
    if (focus) focus->OnPress(point);
}

void Input::Drag(Vec2 point) {
    position = point;
    if (!press->widget || !press->widget->IsLive()) return;
    // The walk goes outward from the widget that has the press, and `TakesDrag` is given the whole
    // way since the start, not the last step. A takeover changes `press->widget`, so the press can
    // later pass further out but not back in.
    for (Ref<Widget> outer = Enclosing(*press->widget); outer; outer = Enclosing(*outer)) {
        if (!outer->IsLive() || !outer->interactable || !outer->TakesDrag(point - press->start)) continue;
        if (focus) focus->OnCancel();
        focus = press->widget = outer;
        outer->OnPress(point);
        break;
    }
    if (focus) focus->OnDrag(point);
}

void Input::End(Vec2 point) {
    acted = true;
    position = point;

    if (!focus || !focus->IsLive()) return Cancel();
    // Cleared first, so that a Reset from within OnRelease finds no press and sends no OnCancel.
    press.reset();
    focus->OnRelease(point);
}

void Input::Cancel() {
    // The exchange empties `press` before the call, so a nested Cancel does nothing. `focus`
    // stays, and typing can still reach it.
    if (std::exchange(press, {}) && focus) focus->OnCancel();
}

}  // namespace engine
