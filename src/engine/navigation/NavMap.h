#pragma once

#include "engine/navigation/NavGraph.h"
#include "engine/scene/Component.h"

namespace engine {

/// The walkable ground of a level: the extent of the tile maps on and below its object (without any, the object's box),
/// less the `NavObstacle`s there. It is worked out at the first question, and does not follow later changes.
class NavMap : public Component {
public:
    /// The map that was activated last, while it is live.
    static Ref<NavMap> Current() { return current; }

    void Bind(Fields& fields) override;

    bool PointIsValid(Vec2 point) const { return Graph().PointIsValid(point); }
    /// For paths, straight walks, nearest points and slides.
    const NavGraph& Graph() const;

protected:
    void OnActivate() override { current = this; }
    void OnDeactivate() override;

private:
    Rect Area() const;

    static inline Ref<NavMap> current;

    float agentRadius = 0.2f;
    mutable std::optional<NavGraph> graph;
};

}  // namespace engine
