#pragma once

#include <optional>
#include <vector>

#include "engine/navigation/KeepOut.h"

namespace engine {

float PathLength(Vec2 start, const std::vector<Vec2>& points);

/// Where a round agent can stand and walk. A shortest path bends only at the corners of the grown obstacles, so it is
/// found in the graph of the corners that see each other.
class NavGraph {
public:
    /// Below this, walls that touch would not overlap once grown, and a path could slip between them.
    static constexpr float kSmallestRadius = 0.01f;

    /// The obstacles may touch, overlap and reach beyond `area`.
    NavGraph(const Rect& area, const std::vector<Polygon>& obstacles, float radius);

    bool PointIsValid(Vec2 point) const { return CanWalk(point, point); }
    /// In a straight line.
    bool CanWalk(Vec2 from, Vec2 to) const;

    /// The point itself when it is valid, and none only when nothing is.
    std::optional<Vec2> NearestWalkable(Vec2 point) const;
    /// The same for a point that is no deeper than an obstacle's margin, and none for one in the obstacle itself.
    std::optional<Vec2> OutOfMargin(Vec2 point) const;

    /// The points after `start` on the shortest way, the goal last; empty when there is no way.
    /// Both ends are taken out of the margin first.
    std::vector<Vec2> FindPath(Vec2 start, Vec2 goal) const;

    /// Where a push towards `to` ends, gliding along the walls that it meets.
    Vec2 Slide(Vec2 from, Vec2 to) const;

private:
    struct Link {
        int node;
        float length;
    };

    struct Node {
        KeepOut::Corner corner;
        std::vector<Link> links;
    };

    struct Segment {
        Vec2 from;
        Vec2 to;
    };

    void AddToOutline(Segment edge);
    void LinkNodes();
    std::vector<Vec2> Search(Vec2 start, Vec2 goal) const;

    float radius;
    Rect bounds;
    std::vector<KeepOut> keepOuts;
    /// Where walkable ground ends.
    std::vector<Segment> outline;
    std::vector<Node> nodes;
};

}  // namespace engine
