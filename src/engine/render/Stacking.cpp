/*
 * Flattens the scene tree into one list from the bottom up. Collect walks parents before children
 * and hands each child its own copy of the entry, so what a group changes reaches its descendants
 * but not its siblings. StackingOrder then sorts that list.
 */
#include "engine/render/Stacking.h"

#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

void Collect(const Object& object, Stacked entry, std::vector<Stacked>& stack) {
    if (!object.IsActive()) return;
    entry.object = &object;
    // Only the outermost canvas starts a new space and order; one nested in it goes on with what
    // it inherits.
    if (!entry.onCanvas && object.Get<Canvas>()) {
        entry.onCanvas = true;
        entry.order = 0;
        entry.spaceToScreen = {};
    }
    entry.order = object.order.value_or(entry.order);
    if (const Ref<CanvasGroup> group = object.Get<CanvasGroup>()) {
        entry.tint = entry.tint * group->tint * kWhite.WithAlpha(group->alpha);
        entry.interactable = entry.interactable && group->interactable;
        entry.blocksInput = entry.blocksInput && group->blocksInput;
        // ScreenBounds needs the object and the space set above. The group's own object is clipped
        // too.
        if (group->clips) entry.clip = entry.clip.Intersection(entry.ScreenBounds());
    }

    if (!object.Components().empty()) stack.push_back(entry);
    for (std::size_t i = 0; i < object.ChildCount(); ++i) Collect(object.Child(i), entry, stack);
}

}  // namespace

Rect Stacked::ScreenBounds() const { return (spaceToScreen * object->ToWorld()).Bounds(object->Box()); }

std::vector<Stacked> StackingOrder() {
    std::vector<Stacked> stack;
    Collect(Scene::Instance().Top(), {.clip = Screen::Instance().Bounds(), .spaceToScreen = Camera::WorldToScreen()},
            stack);
    // False sorts before true, so the world comes first; stability keeps tree order among equals.
    std::ranges::stable_sort(stack, {}, [](const Stacked& entry) { return std::pair{entry.onCanvas, entry.order}; });
    return stack;
}

}  // namespace engine
