/*
 * Slides the content along one axis by a single number, offset, which ScrollTo clamps and turns
 * into a position. Drags, the wheel, gliding and jumps all go through it. While finger is set,
 * OnDrag gathers movement and the late frame makes a speed of it; once finger is cleared, that
 * speed carries the content on. Halt clears both, so a new press or a jump is not disturbed by an
 * old glide.
 */
#include "engine/ui/ScrollView.h"

#include "engine/render/CanvasGroup.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Registry.h"
#include "engine/ui/LayoutGroup.h"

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

void ScrollView::CenterOn(const Object& part) {
    Halt();
    const Vec2 away = GetObject().Position() - part.Position();
    // A part 100 below the middle gives an away.y of 100 and raises the offset by it. A part to
    // the right gives a negative away.x, hence the minus sign.
    ScrollTo(offset + (horizontal ? -away.x : away.y));
}

void ScrollView::OnCreate() { GetObject().GetOrAdd<CanvasGroup>().clips = true; }

void ScrollView::OnLateFrame() {
    // Comes first because it may change the content's size, which Range reads below.
    if (const Ref<LayoutGroup> layout = content->Get<LayoutGroup>(); layout && layout->IsLive()) layout->Arrange();
    if (finger) {
        // Several drags in one frame add up and are counted once. A finger that rests gives 0, so
        // a speed of 1000 falls to 600 and then 360, and letting go after a pause hardly glides.
        velocity = Lerp(velocity, std::exchange(draggedThisFrame, 0) / Time::UnscaledDelta(), kSpeedSmoothing);
    } else {
        velocity = std::abs(velocity) > kRestingSpeed ? velocity * kGlide : 0;
        // Runs even at rest, which clamps the offset again when the content or the view has
        // changed size.
        ScrollTo(offset + velocity * Time::UnscaledDelta());
    }
}

bool ScrollView::TakesDrag(Vec2 moved) const {
    // The movement has to be mostly along the axis: in a vertical view {10, 20} is taken, but {30,
    // 20} is not.
    return Range() > 0 && std::abs(Dot(moved, Forward())) > std::max(kDragThreshold, std::abs(Cross(moved, Forward())));
}

void ScrollView::OnPress(Vec2 point) {
    Halt();
    finger = point;
}

void ScrollView::OnDrag(Vec2 point) {
    const std::optional<Transform> toLocal = GetObject().ToWorld().Inverse();
    if (!finger || !toLocal) return;
    // Converts the movement into the view's own space, so the content keeps up with the finger in
    // a scaled view: at a scale of 2, a movement of 20 becomes 10.
    const float moved = Dot(toLocal->Direction(point - *finger), Forward());
    finger = point;
    draggedThisFrame += moved;
    ScrollTo(offset + moved);
}

bool ScrollView::OnWheel(float notches) {
    if (!interactable || Range() <= 0) return false;
    velocity = 0;
    ScrollTo(offset - notches * kWheelStep);
    return true;
}

float ScrollView::Range() const { return std::max(0.f, (content->Size() - GetObject().Size())[Axis()]); }

void ScrollView::ScrollTo(float wanted) {
    constexpr Vec2 kTopLeft{0, 1};
    // The local position at which the top left corners of the content and the view meet, which is
    // an offset of 0.
    const Vec2 start = GetObject().Box().At(kTopLeft) - content->Box().At(kTopLeft) - content->AnchorPoint();
    offset = std::clamp(wanted, 0.f, Range());
    Vec2 position = content->LocalPosition();
    // Only the scrolling axis is written; the content keeps its place on the other.
    position[Axis()] = (start + Forward() * offset)[Axis()];
    content->SetLocalPosition(position);
}

void ScrollView::Halt() {
    finger.reset();
    velocity = draggedThisFrame = 0;
}

}  // namespace engine
