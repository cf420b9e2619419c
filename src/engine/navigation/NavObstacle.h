#pragma once

#include "engine/navigation/KeepOut.h"
#include "engine/scene/Component.h"

namespace engine {

/// Something that agents walk around: the convex polygon `points`, or else the filled cells of its object's `TileMap`,
/// or else its object's box.
class NavObstacle : public Component {
public:
    void Bind(Fields& fields) override;

    /// In the world.
    std::vector<Polygon> Shapes() const;

private:
    Polygon points;
};

}  // namespace engine
