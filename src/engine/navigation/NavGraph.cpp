/*
 * Turns an area and its obstacles into an outline of the walkable ground and a graph of corners,
 * both built once in the constructor and only read by the queries. CanWalk is the test beneath
 * everything else: it decides which corners become nodes, which nodes are linked and which points
 * are valid. NearestWalkable projects a point onto the outline. FindPath brings both ends onto
 * walkable ground, tries the straight line and only then searches the graph, and Slide combines
 * these queries in small steps.
 */
#include "engine/navigation/NavGraph.h"

#include <limits>
#include <queue>
#include <utility>

#include <glm/common.hpp>

namespace engine {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr int kStart = -1;

/// A way to a node that the search has yet to follow.
struct Lead {
    // Reversed, because a priority queue hands out its greatest element and the search wants the
    // lowest estimate first.
    bool operator<(const Lead& other) const { return estimate > other.estimate; }

    float estimate;
    float walked;
    int node;
    int previous;
};

}  // namespace

float PathLength(Vec2 start, const std::vector<Vec2>& points) {
    float length = 0;
    for (const Vec2& point : points) length += Distance(std::exchange(start, point), point);
    return length;
}

// The bounds are drawn in by slightly less than the radius, so points rounded along the fence's
// grown edge still count as inside. With a radius of 0.5 they lie 0.499 inside the area.
NavGraph::NavGraph(const Rect& area, const std::vector<Polygon>& obstacles, float radius)
    : radius(radius), bounds(area.Grown(KeepOut::kTolerance - radius)) {
    for (const Polygon& obstacle : obstacles) keepOuts.emplace_back(obstacle, radius);
    const std::size_t obstacleCount = keepOuts.size();

    // A fence around the area gives the outline its outer edge. Paths need none, since the area is convex.
    for (const Vec2& side : {Vec2{1, 0}, Vec2{0, 1}, Vec2{-1, 0}, Vec2{0, -1}}) {
        keepOuts.emplace_back(CornersOf({area.At(side), area.At(side + 1.f)}), radius);
    }
    for (const KeepOut& keepOut : keepOuts) {
        const auto& corners = keepOut.Corners();
        for (std::size_t i = 0; i < corners.size(); ++i) {
            AddToOutline({corners[i].position, corners[(i + 1) % corners.size()].position});
            if (PointIsValid(corners[i].position)) nodes.push_back({corners[i]});
        }
    }
    // The fence had to stay until every edge was cut against it. From here on the bounds test in
    // CanWalk does its work.
    keepOuts.erase(keepOuts.begin() + static_cast<std::ptrdiff_t>(obstacleCount), keepOuts.end());
    LinkNodes();
}

void NavGraph::AddToOutline(Segment edge) {
    std::vector<KeepOut::Span> covered;
    for (const KeepOut& keepOut : keepOuts) {
        // Cutting short of the tolerance leaves the ends of what remains valid, however they are rounded.
        if (const auto span = keepOut.Cut(edge.from, edge.to, KeepOut::kTolerance / 4)) covered.push_back(*span);
    }
    std::ranges::sort(covered, {}, &KeepOut::Span::begin);
    // An empty span at the end closes the last gap. Spans 0.2 to 0.5 and 0.4 to 0.6 leave the
    // pieces 0 to 0.2 and 0.6 to 1.
    covered.push_back({1, 1});

    float reached = 0;
    for (const auto [begin, end] : covered) {
        const Segment piece{Lerp(edge.from, edge.to, reached), Lerp(edge.from, edge.to, begin)};
        if (reached < begin && bounds.Contains(piece.from)) outline.push_back(piece);
        reached = std::max(reached, end);
    }
}

void NavGraph::LinkNodes() {
    for (int a = 0; a < std::ssize(nodes); ++a) {
        for (int b = 0; b < a; ++b) {
            const KeepOut::Corner& first = nodes[a].corner;
            const KeepOut::Corner& second = nodes[b].corner;
            const Vec2 line = second.position - first.position;
            if (first.IsGrazedAlong(line) && second.IsGrazedAlong(line) && CanWalk(first.position, second.position)) {
                nodes[a].links.push_back({b, Length(line)});
                nodes[b].links.push_back({a, Length(line)});
            }
        }
    }
}

bool NavGraph::CanWalk(Vec2 from, Vec2 to) const {
    // The bounds are convex, so a line whose two ends are inside lies inside as a whole.
    if (!bounds.Contains(from) || !bounds.Contains(to)) return false;
    const Vec2 low = glm::min(from, to);
    const Vec2 high = glm::max(from, to);
    return std::ranges::none_of(keepOuts, [&](const KeepOut& keepOut) {
        const Rect& box = keepOut.Bounds();
        return low.y < box.max.y && high.y > box.min.y && low.x < box.max.x && high.x > box.min.x &&
               keepOut.Cut(from, to);
    });
}

std::optional<Vec2> NavGraph::NearestWalkable(Vec2 point) const {
    if (PointIsValid(point)) return point;
    std::optional<Vec2> nearest;
    float least = kInfinity;
    for (const auto& [from, to] : outline) {
        const Vec2 along = to - from;
        // The clamp keeps the foot on the piece: for a piece from (0, 0) to (4, 0) and the point
        // (5, 3), 20 / 16 becomes 1 and the foot is (4, 0). The lower limit on the divisor avoids
        // dividing by zero when a piece has no length.
        const Vec2 foot = from + along * Clamp01(Dot(point - from, along) / std::max(Dot(along, along), 1e-12f));
        if (const float squared = Dot(foot - point, foot - point); squared < least) {
            least = squared;
            nearest = foot;
        }
    }
    return nearest;
}

std::optional<Vec2> NavGraph::OutOfMargin(Vec2 point) const {
    // In a corner of a room the margin is as deep as the diagonal of its square.
    constexpr float kDeepestInRadii = 1.42f;
    // With a radius of 0.5 that diagonal is about 0.707 and the limit is 0.71. A valid point is
    // its own nearest, at distance 0, and always passes.
    const std::optional<Vec2> nearest = NearestWalkable(point);
    return nearest && Distance(*nearest, point) <= radius * kDeepestInRadii ? nearest : std::nullopt;
}

std::vector<Vec2> NavGraph::FindPath(Vec2 start, Vec2 goal) const {
    const std::optional<Vec2> from = OutOfMargin(start);
    const std::optional<Vec2> to = OutOfMargin(goal);
    if (!from || !to) return {};
    std::vector<Vec2> path = CanWalk(*from, *to) ? std::vector{*to} : Search(*from, *to);
    // The moved start becomes the first point to walk to. An empty path stays empty, since callers
    // read that as no way.
    if (!path.empty() && *from != start) path.insert(path.begin(), *from);
    return path;
}

// A*. Lines of sight are the dear part, so those from the start and to the goal are only tested for nodes that come up.
std::vector<Vec2> NavGraph::Search(Vec2 start, Vec2 goal) const {
    struct Visit {
        float walked = kInfinity;
        int previous = kStart;
        bool isDone = false;
    };
    std::vector<Visit> visits(nodes.size());

    std::vector<Lead> firstLeads;
    firstLeads.reserve(2 * nodes.size());
    for (int node = 0; node < std::ssize(nodes); ++node) {
        const KeepOut::Corner& corner = nodes[node].corner;
        if (!corner.IsGrazedAlong(corner.position - start)) continue;
        const float walked = Distance(start, corner.position);
        // These distances are not entered in `visits`, because the line from the start is still
        // untested. Otherwise a node hidden from the start would seem reached, and longer ways
        // that do exist would be turned down.
        firstLeads.push_back({walked + Distance(corner.position, goal), walked, node, kStart});
    }

    std::priority_queue leads(std::less<Lead>{}, std::move(firstLeads));
    while (!leads.empty()) {
        const Lead lead = leads.top();
        leads.pop();
        const auto& [corner, links] = nodes[lead.node];
        // A start lead that fails the sight test leaves its node open, so a lead through another
        // node can still reach it.
        if (visits[lead.node].isDone || (lead.previous == kStart && !CanWalk(start, corner.position))) continue;
        visits[lead.node] = {lead.walked, lead.previous, true};

        // With the goal in sight the lead's estimate is the exact length of the way. No waiting
        // lead has a lower estimate, so the first such node ends the search.
        if (corner.IsGrazedAlong(goal - corner.position) && CanWalk(corner.position, goal)) {
            std::vector<Vec2> path{goal};
            for (int node = lead.node; node != kStart; node = visits[node].previous) {
                const Vec2 point = nodes[node].corner.position;
                // Corners of different obstacles can coincide, and the start can lie on a corner;
                // neither should add a leg of no length.
                if (point != path.back() && point != start) path.push_back(point);
            }
            std::ranges::reverse(path);
            return path;
        }
        for (const auto [next, length] : links) {
            const float walked = lead.walked + length;
            if (visits[next].isDone || walked >= visits[next].walked) continue;
            visits[next].walked = walked;
            leads.push({walked + Distance(nodes[next].corner.position, goal), walked, next, lead.node});
        }
    }
    return {};
}

// Short steps, each put back on walkable ground. Unlike a sweep, this cannot catch on the seam between two walls.
Vec2 NavGraph::Slide(Vec2 from, Vec2 to) const {
    const std::optional<Vec2> start = NearestWalkable(from);
    if (!start) return from;
    // Clamped so that a push far beyond the area does not add steps where there is no ground.
    const Vec2 push = glm::clamp(to, bounds.min, bounds.max) - from;
    if (CanWalk(*start, *start + (to - from))) return *start + (to - from);

    const float longestStep = radius / 2;
    Vec2 position = *start;
    // With a radius of 0.2 a step is at most 0.1, so a push of 0.25 goes 0.1, 0.1 and 0.05. A push
    // of no length never enters the loop, so it is not normalized.
    for (float left = Length(push); left > 0; left -= longestStep) {
        const Vec2 next = NearestWalkable(position + Normalized(push) * std::min(left, longestStep)).value_or(position);
        // The nearest ground may lie beyond a gap that is just too narrow.
        const std::vector<Vec2> way = FindPath(position, next);
        if (way.empty() || PathLength(position, way) > 3 * longestStep) break;
        position = next;
    }
    return position;
}

}  // namespace engine
