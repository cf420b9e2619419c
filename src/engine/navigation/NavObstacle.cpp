/*
 * Supplies the graph with convex polygons in world space, and refuses configured points that are
 * not convex when they are read.
 */
#include "engine/navigation/NavObstacle.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Registry.h"
#include "engine/tiles/TileMap.h"

namespace engine {
namespace {

// Compares every point with every edge, so both directions of winding pass. Points on both sides
// mean a dent or a crossing; points on neither side mean no area, which also turns down an empty
// list.
bool IsConvex(const Polygon& points) {
    bool hasLeft = false;
    bool hasRight = false;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 edge = points[(i + 1) % points.size()] - points[i];
        if (Length(edge) < KeepOut::kTolerance) return false;
        for (const Vec2& point : points) {
            const float side = Cross(Normalized(edge), point - points[i]);
            hasLeft |= side > KeepOut::kTolerance;
            hasRight |= side < -KeepOut::kTolerance;
        }
    }
    return hasLeft != hasRight;
}

}  // namespace

REGISTER_COMPONENT(NavObstacle);

void NavObstacle::Bind(Fields& fields) {
    if (fields.Read("points", points) && !IsConvex(points)) fields.Fail("the points must make a convex polygon");
}

std::vector<Polygon> NavObstacle::Shapes() const {
    const Object& owner = GetObject();
    if (const Ref<TileMap> tiles = owner.Get<TileMap>(); tiles && points.empty()) {
        std::vector<Polygon> shapes;
        for (const Rect& rect : tiles->SolidRects()) shapes.push_back(CornersOf(rect));
        return shapes;
    }
    Polygon shape = points.empty() ? CornersOf(owner.Box()) : points;
    // Points and box are local to the object and need its transform; the tile rectangles above are
    // handed on as they come.
    for (Vec2& point : shape) point = owner.ToWorld()(point);
    return {shape};
}

}  // namespace engine
