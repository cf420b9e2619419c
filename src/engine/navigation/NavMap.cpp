/*
 * On the first call of Graph, gathers the shapes of the obstacles that are active and enabled,
 * measures the area and builds the graph, which later calls return as it is.
 */
#include "engine/navigation/NavMap.h"

#include "engine/navigation/NavObstacle.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Registry.h"
#include "engine/tiles/TileMap.h"

namespace engine {

REGISTER_COMPONENT(NavMap);

void NavMap::Bind(Fields& fields) {
    fields.Read("agentRadius", agentRadius);
    if (agentRadius < NavGraph::kSmallestRadius) fields.Fail("the agentRadius is too small");
}

void NavMap::OnDeactivate() {
    // An older map that is switched off must not take away a newer one that has become current.
    if (current.Get() == this) current = {};
}

const NavGraph& NavMap::Graph() const {
    if (graph) return *graph;
    std::vector<Polygon> shapes;
    for (const Ref<NavObstacle>& obstacle : GetObject().GetAllInChildren<NavObstacle>()) {
        if (!obstacle->IsActive() || !obstacle->IsEnabled()) continue;
        for (Polygon& shape : obstacle->Shapes()) shapes.push_back(std::move(shape));
    }
    return graph.emplace(Area(), shapes, agentRadius);
}

Rect NavMap::Area() const {
    const std::vector<Ref<TileMap>> layers = GetObject().GetAllInChildren<TileMap>();
    if (layers.empty()) return GetObject().ToWorld().Bounds(GetObject().Box());
    // Starts from a real layer, since growing an empty rectangle would pull the world's origin
    // into the area.
    Rect area = layers.front()->Bounds();
    for (const Ref<TileMap>& layer : layers) {
        area.Include(layer->Bounds().min);
        area.Include(layer->Bounds().max);
    }
    return area;
}

}  // namespace engine
