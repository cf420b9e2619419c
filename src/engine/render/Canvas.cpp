/*
 * Sizes a canvas as it is created: an outermost one follows the screen, a nested one is anchored
 * to fill its parent. The sorting order is kept on the object itself.
 */
#include "engine/render/Canvas.h"

#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"

namespace engine {

REGISTER_COMPONENT(Canvas);

float Canvas::ArtScaleOf(const Object& object) { return object.GetInParents<Canvas>() ? 1 : 1 / kArtUnitsPerWorldUnit; }

int Canvas::SortingOrder() const { return GetObject().order.value_or(0); }

void Canvas::SetSortingOrder(int order) { GetObject().order = order; }

void Canvas::OnCreate() {
    // Asked of the parent, so that this canvas is not found as its own ancestor.
    if (GetObject().Parent()->GetInParents<Canvas>()) {
        GetObject().SetAnchors({{0, 0}, {1, 1}});
        return;
    }
    FitToScreen();
    Screen::Instance().onResize.Add(this, &Canvas::FitToScreen);
}

void Canvas::FitToScreen() { GetObject().SetSize(Screen::Instance().CanvasSize()); }

}  // namespace engine
