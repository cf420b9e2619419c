#pragma once

#include "engine/render/Sprite.h"
#include "engine/render/Visual.h"
#include "platform/graphics/Renderer.h"

namespace engine {

/// How a picture is uncovered: from the left, from the bottom, or clockwise from the top.
enum class FillMethod { None, Horizontal, Vertical, Radial };

/// A picture stretched over its object's box, on a canvas or in the world. On an object without a size it is as large
/// as it was drawn, and lies around the pivot.
class Image : public Visual {
public:
    void Bind(Fields& fields) override;
    void Draw(Painter& painter) const override;

    /// What it covers when it is full, in its object's space.
    Rect Bounds() const;

    /// Gives the object the size that the sprite was drawn at.
    void SetNativeSize();

    /// Without one nothing is drawn.
    Sprite sprite;
    FillMethod fillMethod = FillMethod::None;
    /// How much of it shows, from 0 to 1. A nine-slice is shortened and keeps its caps; any other picture is cut off.
    float fill = 1;
    /// Whether it is fitted into the box instead of stretched.
    bool preserveAspect = false;
    platform::Blend blend = platform::Blend::Normal;

private:
    Rect Area(float artScale) const;
    void DrawStraightFill(Painter& painter, const Rect& area, int axis) const;
    void DrawRadialFill(Painter& painter, const Rect& area) const;
};

}  // namespace engine
