/*
 * Turns a tile map's solid rectangles into boxes and finds those near an area through a Box2D
 * tree. OnCreate stores the boxes relative to the object's position. CollectShapes moves the area
 * into that space and Collector moves the shapes found back out, so a moved object needs no new
 * tree.
 */
#include "engine/physics/TileCollider.h"

#include <box2d/b2_dynamic_tree.h>

#include "engine/scene/Fields.h"
#include "engine/scene/Registry.h"
#include "engine/tiles/TileMap.h"

namespace engine {
namespace {

b2AABB BoundsFrom(Vec2 origin, const Rect& rect) {
    return {{rect.min.x - origin.x, rect.min.y - origin.y}, {rect.max.x - origin.x, rect.max.y - origin.y}};
}

struct Collector {
    bool QueryCallback(int proxy) {
        shapes.emplace_back(*static_cast<const Shape*>(tree.GetUserData(proxy))).center += origin;
        // True keeps the query going to the next box.
        return true;
    }

    const b2DynamicTree& tree;
    Vec2 origin;
    std::vector<Shape>& shapes;
};

}  // namespace

REGISTER_COMPONENT(TileCollider);

TileCollider::TileCollider() : tree(std::make_unique<b2DynamicTree>()) {}

TileCollider::~TileCollider() = default;

void TileCollider::Bind(Fields& fields) {
    Collider::Bind(fields);
    fields.LinkOwn(tiles);
}

Rect TileCollider::Bounds() const { return tiles->Bounds(); }

void TileCollider::CollectShapes(const Rect& area, std::vector<Shape>& shapes) const {
    Collector collector{*tree, GetObject().Position(), shapes};
    tree->Query(&collector, BoundsFrom(collector.origin, area));
}

void TileCollider::OnCreate() {
    const Transform fromWorld = Transform::From(-GetObject().Position());
    for (const Rect& rect : tiles->SolidRects()) boxes.push_back(Shape::Box(rect, fromWorld));
    // The tree keeps pointers to the boxes, so `boxes` must be complete first: growing it could
    // move them.
    for (Shape& box : boxes) tree->CreateProxy(BoundsFrom({}, box.Bounds()), &box);
}

}  // namespace engine
