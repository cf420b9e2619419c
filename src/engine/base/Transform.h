#pragma once

#include <optional>

#include "engine/base/Math.h"

namespace engine {

/// An affine map of the plane: where the two axes and the origin end up.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then rotates, then moves.
    static Transform From(Vec2 position, float rotation = 0, Vec2 scale = {1, 1}) {
        const Vec2 right = rotation == 0 ? Vec2{1, 0} : Rotated({1, 0}, rotation);
        return {right * scale.x, Vec2{-right.y, right.x} * scale.y, position};
    }

    Vec2 Direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    Vec2 operator()(Vec2 point) const { return origin + Direction(point); }

    /// Applies `inner` first.
    Transform operator*(const Transform& inner) const {
        return {Direction(inner.xAxis), Direction(inner.yAxis), (*this)(inner.origin)};
    }

    /// None when a scale of zero has flattened the plane.
    std::optional<Transform> Inverse() const {
        const float area = Cross(xAxis, yAxis);
        if (std::abs(area) < 1e-12f) return std::nullopt;
        Transform inverse{Vec2{yAxis.y, -xAxis.y} / area, Vec2{-yAxis.x, xAxis.x} / area, {}};
        inverse.origin = -inverse.Direction(origin);
        return inverse;
    }

    /// The upright box around the mapped rectangle.
    Rect Bounds(const Rect& rect) const {
        Rect bounds{(*this)(rect.min), (*this)(rect.min)};
        for (const Vec2& corner : {Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}}) bounds.Include((*this)(rect.At(corner)));
        return bounds;
    }

    bool operator==(const Transform&) const = default;
};

}  // namespace engine
