#include "engine/ui/ScrollView.h"

#include "engine/render/CanvasGroup.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Registry.h"

namespace engine {
namespace {

/// A press that has moved less than this is still a tap.
constexpr float kDragThreshold = 14;
constexpr float kWheelStep = 90;
/// The share of its speed that gliding content keeps from frame to frame, and the speed at which it stops.
constexpr float kGlide = 0.95f;
constexpr float kRestingSpeed = 10;
/// The share that the latest frame has in the speed of a drag.
constexpr float kSpeedSmoothing = 0.4f;

}  // namespace

REGISTER_COMPONENT(ScrollView);

void ScrollView::Bind(Fields& fields) {
    Widget::Bind(fields);
    fields.Read("horizontal", horizontal);
    fields.Link("content", content);
}

void ScrollView::ScrollToStart() {
    Halt();
    ScrollTo(0);
}

void ScrollView::OnCreate() { GetObject().GetOrAdd<CanvasGroup>().clips = true; }

void ScrollView::OnLateFrame() {
    if (finger) {
        velocity = Lerp(velocity, std::exchange(draggedThisFrame, 0) / Time::UnscaledDelta(), kSpeedSmoothing);
    } else {
        velocity = std::abs(velocity) > kRestingSpeed ? velocity * kGlide : 0;
        ScrollTo(Offset() + velocity * Time::UnscaledDelta());
    }
}

bool ScrollView::TakesDrag(Vec2 moved) const {
    return Range() > 0 && std::abs(Dot(moved, Forward())) > std::max(kDragThreshold, std::abs(Cross(moved, Forward())));
}

void ScrollView::OnPress(Vec2 point) {
    Halt();
    finger = point;
}

void ScrollView::OnDrag(Vec2 point) {
    const std::optional<Transform> toLocal = GetObject().ToWorld().Inverse();
    if (!finger || !toLocal) return;
    const float moved = Dot(toLocal->Direction(point - *finger), Forward());
    finger = point;
    draggedThisFrame += moved;
    ScrollTo(Offset() + moved);
}

bool ScrollView::OnWheel(float notches) {
    if (!interactable || Range() <= 0) return false;
    velocity = 0;
    ScrollTo(Offset() - notches * kWheelStep);
    return true;
}

float ScrollView::Offset() const {
    constexpr Vec2 kTopLeft{0, 1};
    const Vec2 corner = content->AnchorPoint() + content->LocalPosition() + content->Box().At(kTopLeft);
    return Dot(corner - GetObject().Box().At(kTopLeft), Forward());
}

float ScrollView::Range() const { return std::max(0.f, (content->Size() - GetObject().Size())[horizontal ? 0 : 1]); }

void ScrollView::ScrollTo(float offset) {
    content->SetLocalPosition(content->LocalPosition() + Forward() * (std::clamp(offset, 0.f, Range()) - Offset()));
}

void ScrollView::Halt() {
    finger.reset();
    velocity = draggedThisFrame = 0;
}

}  // namespace engine
