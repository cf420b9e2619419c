#include "engine/light/Beam.h"

#include "engine/physics/Physics.h"

namespace engine {
namespace {

/// The most degrees between two rays along the arc.
constexpr float kArcStep = 5;
/// Rays pass this many degrees to either side of a corner: one ends on it, and one may go on past it.
constexpr float kGraze = 0.005f;
/// A corner is hidden when its ray ends more than this short of it.
constexpr float kHidden = 0.01f;
constexpr int kCircleSides = 12;

/// Relative to the eye.
struct Edge {
    Vec2 start;
    Vec2 along;
};

/// The sides of the shapes that face the eye. Those of a circle run from tangent to tangent.
std::vector<Edge> FacingEdges(const std::vector<Shape>& shapes, Vec2 eye) {
    std::vector<Edge> edges;
    const auto add = [&](Vec2 from, Vec2 to) {
        if (Cross(from - eye, to - eye) < 0) edges.push_back({from - eye, to - from});
    };
    for (const Shape& shape : shapes) {
        if (!shape.IsCircle()) {
            const auto corners = shape.Corners();
            for (std::size_t i = 0; i < corners.size(); ++i) add(corners[i], corners[(i + 1) % corners.size()]);
        } else if (const float distance = Distance(eye, shape.center); distance > shape.radius) {
            const Vec2 nearest = (eye - shape.center) * (shape.radius / distance);
            const float tangent = Degrees(std::acos(shape.radius / distance));
            const auto rim = [&](int i) {
                return shape.center + Rotated(nearest, Lerp(-tangent, tangent, static_cast<float>(i) / kCircleSides));
            };
            for (int i = 0; i < kCircleSides; ++i) add(rim(i), rim(i + 1));
        }
    }
    return edges;
}

/// Where the outline may bend: at the ends of the edges, and where they cross the arc or each other.
std::vector<Vec2> Corners(const std::vector<Edge>& edges, float reach) {
    std::vector<Vec2> corners;
    for (auto edge = edges.begin(); edge != edges.end(); ++edge) {
        const auto [start, along] = *edge;
        const float square = Dot(along, along);
        const float nearest = -Dot(start, along) / square;
        const float chord = nearest * nearest - (Dot(start, start) - reach * reach) / square;
        if (chord <= 0) continue;
        const float from = std::max(0.f, nearest - std::sqrt(chord));
        const float to = std::min(1.f, nearest + std::sqrt(chord));
        if (from >= to) continue;
        corners.push_back(start + along * from);
        corners.push_back(start + along * to);

        for (auto other = edges.begin(); other != edge; ++other) {
            const float slant = Cross(along, other->along);
            if (slant == 0) continue;
            const float here = Cross(other->start - start, other->along) / slant;
            const float there = Cross(other->start - start, along) / slant;
            if (here > from && here < to && there > 0 && there < 1) corners.push_back(start + along * here);
        }
    }
    return corners;
}

}  // namespace

std::vector<Beam::Ray> Beam::Trace(LayerMask casters, std::vector<float> bearings) const {
    if (spread <= 0 || reach <= 0) return {};
    const std::vector<Shape> shapes = Physics::ShapesIn(Bounds(), casters);
    const auto lengthAlong = [&](Vec2 direction) {
        std::optional<float> first;
        for (const Shape& shape : shapes) KeepEarlier(first, shape.Raycast(eye, direction * reach));
        return reach * first.value_or(1);
    };

    const int steps = static_cast<int>(std::ceil(2 * spread / kArcStep));
    for (int i = 0; i <= steps; ++i) {
        bearings.push_back(Lerp(-spread, spread, static_cast<float>(i) / static_cast<float>(steps)));
    }
    for (const Vec2& corner : Corners(FacingEdges(shapes, eye), reach)) {
        const float bearing = DeltaAngle(heading, Heading(corner));
        if (std::abs(bearing) > spread || lengthAlong(Normalized(corner)) < Length(corner) - kHidden) continue;
        bearings.push_back(std::max(bearing - kGraze, -spread));
        bearings.push_back(std::min(bearing + kGraze, spread));
    }
    std::ranges::sort(bearings);

    std::vector<Ray> rays;
    rays.reserve(bearings.size());
    for (const float bearing : bearings) {
        if (!rays.empty() && bearing - rays.back().bearing < kGraze / 4) continue;
        const Vec2 direction = Facing(heading + bearing);
        rays.push_back({bearing, direction, lengthAlong(direction)});
    }
    return rays;
}

Rect Beam::Bounds() const {
    Rect bounds{eye, eye};
    for (const float side : {-spread, spread}) bounds.Include(eye + Facing(heading + side) * reach);
    for (const float axis : {0.f, 90.f, 180.f, 270.f}) {
        if (std::abs(DeltaAngle(heading, axis)) <= spread) bounds.Include(eye + Facing(axis) * reach);
    }
    return bounds;
}

}  // namespace engine
