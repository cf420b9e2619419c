#pragma once

#include <memory>

#include "engine/physics/Collider.h"

class b2DynamicTree;

namespace engine {

class TileMap;

/// The filled cells of its object's `TileMap`, as one collider.
class TileCollider : public Collider {
public:
    TileCollider();
    ~TileCollider() override;

    void Bind(Fields& fields) override;

    Rect Bounds() const override;
    void CollectShapes(const Rect& area, std::vector<Shape>& shapes) const override;

protected:
    void OnCreate() override;

private:
    Ref<TileMap> tiles;
    /// From the object's position, so that the map may still be placed.
    std::vector<Shape> boxes;
    std::unique_ptr<b2DynamicTree> tree;
};

}  // namespace engine
