#pragma once

#include <array>
#include <optional>

#include "engine/base/Transform.h"

namespace engine {

/// A circle or a turned box, in world units.
struct Shape {
    static Shape Circle(Vec2 center, float radius) { return {.center = center, .radius = radius}; }
    static Shape Box(const Rect& rect, const Transform& toWorld);

    bool IsCircle() const { return halfSize == Vec2{}; }
    Rect Bounds() const;
    /// Of a box, counterclockwise.
    std::array<Vec2, 4> Corners() const;

    /// The fraction of `path` at which a ray enters the shape; 0 for one that starts inside.
    std::optional<float> Raycast(Vec2 origin, Vec2 path) const;

    /// The fraction of `path` at which this shape, moving along it, first touches the other; 0 if it does already.
    std::optional<float> Cast(Vec2 path, const Shape& other) const;

    Vec2 center;
    float radius = 0;
    Vec2 halfSize;
    /// The unit vector along a box's width.
    Vec2 right{1, 0};
};

inline void KeepEarlier(std::optional<float>& first, std::optional<float> fraction) {
    if (fraction && *fraction <= first.value_or(1)) first = fraction;
}

/// The area that `bounds` passes over on its way along `path`.
inline Rect Swept(Rect bounds, Vec2 path) {
    const Rect end{bounds.min + path, bounds.max + path};
    bounds.Include(end.min);
    bounds.Include(end.max);
    return bounds;
}

/// Edges and points count, unlike in `Rect::IsEmpty`.
inline bool Meet(const Rect& a, const Rect& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

}  // namespace engine
