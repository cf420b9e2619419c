/*
 * Finds the widget under a screen point by walking the stacking order, and tests the point in the
 * object's own space, so that turned and scaled boxes are hit as drawn.
 */
#include "engine/input/Widget.h"

#include "engine/render/Stacking.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Registry.h"

namespace engine {

REGISTER_COMPONENT(Widget);

Widget::Hit Widget::At(Vec2 point) {
    const std::vector<Stacked> stack = StackingOrder();
    // Topmost first.
    for (std::size_t i = stack.size(); i-- > 0;) {
        const Stacked& entry = stack[i];
        if (!entry.onCanvas || !entry.blocksInput || !entry.clip.Contains(point)) continue;
        const Ref<Widget> widget = entry.object->Get<Widget>();
        if (widget && widget->IsLive() && widget->Contains(point)) {
            // The search ends here even if the widget does not act, so one that is not
            // interactable still shields those beneath.
            return {widget, entry.interactable && widget->interactable};
        }
    }
    return {};
}

void Widget::Bind(Fields& fields) { fields.Read("interactable", interactable); }

bool Widget::Contains(Vec2 point) const {
    // A transform that flattens the box, such as a scale of 0, has no inverse, and then no point
    // is inside.
    const std::optional<Transform> toLocal = GetObject().ToWorld().Inverse();
    return toLocal && GetObject().Box().Contains((*toLocal)(point));
}

bool Widget::ActsAt(Vec2 point) const {
    const Hit hit = At(point);
    return hit.acts && hit.widget.Get() == this;
}

}  // namespace engine
