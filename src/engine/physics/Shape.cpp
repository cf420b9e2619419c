/*
 * Works out the bounds and corners of circles and turned boxes, and leaves the hit tests to Box2D.
 * CastRay serves the rays, while Hull and Slide serve the moving shapes. Both kinds of cast answer
 * with a fraction of the path, which Physics::CastAll turns into a distance.
 */
#include "engine/physics/Shape.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_time_of_impact.h>

namespace engine {
namespace {

/// Box2D lets shapes sink this far into each other before it calls them touching.
constexpr float kSinking = 3 * b2_linearSlop;

b2Vec2 ToBox2d(Vec2 v) { return {v.x, v.y}; }

std::optional<float> CastRay(const b2Shape& solid, const Shape& place, Vec2 origin, Vec2 path) {
    b2Transform transform;
    transform.p = ToBox2d(place.center);
    transform.q.c = place.right.x;
    transform.q.s = place.right.y;
    // Box2D's ray cast reports no hit for a ray that starts inside, so that case is tested first.
    if (solid.TestPoint(transform, ToBox2d(origin))) return 0;

    b2RayCastOutput hit;
    if (!solid.RayCast(&hit, {ToBox2d(origin), ToBox2d(origin + path), 1}, transform, 0)) return std::nullopt;
    return hit.fraction;
}

/// A shape as Box2D's distance tests want it: points around its centre, and a skin.
class Hull {
public:
    explicit Hull(const Shape& shape) {
        std::ranges::transform(shape.Corners(), points.begin(), [&](Vec2 p) { return ToBox2d(p - shape.center); });
        // Each of the two hulls in a cast adds half of kSinking, which together make up for what
        // Box2D allows: radii of 0.5 and 0 touch at about 0.5.
        proxy.Set(points.data(), shape.IsCircle() ? 1 : 4, shape.radius + kSinking / 2);
    }
    // The proxy points into this object's own `points`, so a copy's proxy would refer to the
    // original.
    Hull(const Hull&) = delete;

    b2DistanceProxy proxy;

private:
    std::array<b2Vec2, 4> points;
};

b2Sweep Slide(Vec2 from, Vec2 path) { return {{0, 0}, ToBox2d(from), ToBox2d(from + path), 0, 0, 0}; }

}  // namespace

Shape Shape::Box(const Rect& rect, const Transform& toWorld) {
    // A width scaled to nothing leaves no direction to divide out, so `right` then falls back to
    // (1, 0).
    const Vec2 scale{Length(toWorld.xAxis), Length(toWorld.yAxis)};
    return {.center = toWorld(rect.Center()),
            .halfSize = rect.Size() * scale / 2.f,
            .right = scale.x > 0 ? toWorld.xAxis / scale.x : Vec2{1, 0}};
}

Rect Shape::Bounds() const {
    const Vec2 slant{std::abs(right.x), std::abs(right.y)};
    // With `right` at (0.6, 0.8) and `halfSize` at (5, 10) the reach is (3 + 8, 4 + 6), or (11,
    // 10). For a circle just the radius remains.
    const Vec2 reach = Vec2{Dot(slant, halfSize), slant.y * halfSize.x + slant.x * halfSize.y} + radius;
    return {center - reach, center + reach};
}

std::array<Vec2, 4> Shape::Corners() const {
    const Vec2 x = right * halfSize.x;
    const Vec2 y = Vec2{-right.y, right.x} * halfSize.y;
    return {center - x - y, center + x - y, center + x + y, center - x + y};
}

std::optional<float> Shape::Raycast(Vec2 origin, Vec2 path) const {
    if (IsCircle()) {
        b2CircleShape circle;
        circle.m_radius = radius;
        return CastRay(circle, *this, origin, path);
    }
    b2PolygonShape box;
    box.SetAsBox(halfSize.x, halfSize.y);
    return CastRay(box, *this, origin, path);
}

std::optional<float> Shape::Cast(Vec2 path, const Shape& other) const {
    const Hull moving(*this);
    const Hull standing(other);
    const b2TOIInput input{moving.proxy, standing.proxy, Slide(center - other.center, path), Slide({}, {}), 1};
    b2TOIOutput impact;
    b2TimeOfImpact(&impact, &input);
    // Shapes that overlap from the start come back with `t` at 0 and count as a hit.
    if (impact.state == b2TOIOutput::e_separated) return std::nullopt;
    return impact.t;
}

}  // namespace engine
