/*
 * Builds the world-to-screen transform from the main camera's position and size, and inverts it
 * for the way back.
 */
#include "engine/render/Camera.h"

#include "engine/render/Canvas.h"
#include "engine/render/Screen.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Registry.h"

namespace engine {

REGISTER_COMPONENT(Camera);

Transform Camera::WorldToScreen() {
    // A canvas 1040 high and a size of 5.2 give 1040 / 2 / 5.2 = 100 canvas units per world unit.
    const float zoom = Screen::Instance().CanvasSize().y / 2 / (main ? main->orthographicSize : kDefaultSize);
    return Transform::From(main ? -main->GetObject().Position() * zoom : Vec2{}, 0, Vec2{zoom});
}

Vec2 Camera::ScreenToWorld(Vec2 screenPoint) { return WorldToScreen().Inverse().value_or(Transform{})(screenPoint); }

Vec2 Camera::WorldPointOf(const Object& object) {
    // Below a canvas, positions are already in screen space.
    return object.GetInParents<Canvas>() ? ScreenToWorld(object.Position()) : object.Position();
}

void Camera::Bind(Fields& fields) {
    fields.Read("orthographicSize", orthographicSize);
    fields.Read("background", background);
}

}  // namespace engine
