#pragma once

#include "engine/base/Color.h"
#include "engine/base/Transform.h"
#include "engine/scene/Component.h"

namespace engine {

/// Looks at the world from its object's position. A scene without one is seen from the origin at the default size.
class Camera : public Component {
public:
    static constexpr float kDefaultSize = 5.2f;
    static constexpr Color kDefaultBackground = Color::Hex(0x0b1020);

    /// The camera that was activated last.
    static Ref<Camera> Main() { return main; }

    static Transform WorldToScreen();
    static Vec2 WorldToScreen(Vec2 worldPoint) { return WorldToScreen()(worldPoint); }
    static Vec2 ScreenToWorld(Vec2 screenPoint);

    /// The world point at which an object is seen, be it part of the world or of a canvas.
    static Vec2 WorldPointOf(const Object& object);

    void Bind(Fields& fields) override;

    /// Half the view's height, in world units.
    float orthographicSize = kDefaultSize;
    Color background = kDefaultBackground;

protected:
    void OnActivate() override { main = this; }

private:
    static inline Ref<Camera> main;
};

}  // namespace engine
