#pragma once

#include <optional>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

/// The corners of a convex shape, in either direction.
using Polygon = std::vector<Vec2>;

Polygon CornersOf(const Rect& rect);

/// A convex obstacle grown by an agent's radius: where the agent's centre may not go. Its edge is walkable.
class KeepOut {
public:
    /// How deep a point may lie and still be on the edge. It is far above rounding errors and far below a pixel.
    static constexpr float kTolerance = 1e-3f;

    struct Corner {
        /// Whether a line through the corner only grazes the obstacle. Shortest paths bend along no others.
        bool IsGrazedAlong(Vec2 direction) const {
            const float before = Dot(direction, normalBefore);
            const float after = Dot(direction, normalAfter);
            return std::min(before, after) <= kTolerance && std::max(before, after) >= -kTolerance;
        }

        Vec2 position;
        Vec2 normalBefore;
        Vec2 normalAfter;
    };

    /// Part of a line, in fractions of its length.
    struct Span {
        float begin;
        float end;
    };

    /// A shape without area has no corners and keeps nobody out.
    KeepOut(Polygon shape, float radius);

    /// Counterclockwise.
    const std::vector<Corner>& Corners() const { return corners; }
    const Rect& Bounds() const { return bounds; }

    /// The part of the line that lies more than `depth` inside.
    std::optional<Span> Cut(Vec2 from, Vec2 to, float depth = kTolerance) const;

private:
    std::vector<Corner> corners;
    Rect bounds{};
};

}  // namespace engine
