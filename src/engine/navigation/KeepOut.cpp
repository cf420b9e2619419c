/*
 * Grows a convex polygon by a radius and finds which part of a segment lies inside. The
 * constructor makes the outline counterclockwise and stores each grown corner with the outward
 * normals on both sides of it. Cut takes each corner and its `normalAfter` as one edge's
 * half-plane and narrows the span edge by edge.
 */
#include "engine/navigation/KeepOut.h"

namespace engine {

Polygon CornersOf(const Rect& rect) { return {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}}; }

KeepOut::KeepOut(Polygon shape, float radius) {
    const std::size_t count = shape.size();
    float area = 0;
    // Twice the signed area: 2 for a counterclockwise unit square. A shape with next to none is
    // left without corners, and Cut then finds nothing.
    for (std::size_t i = 2; i < count; ++i) area += Cross(shape[i - 1] - shape[0], shape[i] - shape[0]);
    if (std::abs(area) < kTolerance * kTolerance) return;
    if (area < 0) std::ranges::reverse(shape);

    const auto normalOfEdge = [&](std::size_t i) {
        const Vec2 along = Normalized(shape[(i + 1) % count] - shape[i]);
        return Vec2{along.y, -along.x};
    };
    const auto addCorner = [&](Vec2 point, Vec2 before, Vec2 after) {
        // Moves the corner so that both edges shift by `radius`: normals (-1, 0) and (0, -1) with
        // radius 2 move it by (-2, -2).
        corners.push_back({point + (before + after) * (radius / (1 + Dot(before, after))), before, after});
    };
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 before = normalOfEdge((i + count - 1) % count);
        const Vec2 after = normalOfEdge(i);
        if (Dot(before, after) > -kTolerance) {
            addCorner(shape[i], before, after);
        } else {
            // A sharp corner would grow into a long spike, so it is cut off.
            const Vec2 middle = Normalized(before + after);
            addCorner(shape[i], before, middle);
            addCorner(shape[i], middle, after);
        }
    }
    bounds = {corners.front().position, corners.front().position};
    for (const Corner& corner : corners) bounds.Include(corner.position);
}

std::optional<KeepOut::Span> KeepOut::Cut(Vec2 from, Vec2 to, float depth) const {
    if (corners.empty()) return std::nullopt;
    Span span{0, 1};
    for (const Corner& corner : corners) {
        // Negative means inside, by more than `depth`. Heights of 1 and -3 enter at 1 / (1 + 3),
        // so the span begins at 0.25.
        const float fromHeight = Dot(from - corner.position, corner.normalAfter) + depth;
        const float toHeight = Dot(to - corner.position, corner.normalAfter) + depth;
        if (fromHeight >= 0 && toHeight >= 0) return std::nullopt;
        if (fromHeight >= 0) span.begin = std::max(span.begin, fromHeight / (fromHeight - toHeight));
        if (toHeight >= 0) span.end = std::min(span.end, fromHeight / (fromHeight - toHeight));
    }
    return span.begin < span.end ? std::optional{span} : std::nullopt;
}

}  // namespace engine
