/*
 * Checks path finding, nearest points and sliding on random tile maps against a brute-force
 * search, then a few hand-made obstacles against known points. The brute-force side works on whole
 * grains and the tested graph in world units, with one conversion between them. Maps and points
 * are drawn from a generator seeded per map, so a failing seed can be repeated.
 */
#include <random>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/assets/LoadError.h"
#include "engine/navigation/NavMap.h"
#include "support/TestEngine.h"

namespace engine {
namespace {

constexpr double kNoWay = 1e9;

/// A random tile map, and the slow and sure way of finding paths on it: every cell is an obstacle of its own, every
/// corner is tried, and all places are whole numbers of grains so that touching is exact.
struct Maze {
    using Point = glm::ivec2;
    static constexpr int kSide = 9;
    static constexpr int kCell = 10;
    static constexpr float kGrain = 0.05f;

    Maze(TestEngine& app, int seed) : random(seed), radius(3 + seed % 3) {
        std::vector<int> cells;
        for (int i = 0; i < kSide * kSide; ++i) {
            // Between 10 and 39 percent of the cells become walls, depending on the seed.
            cells.push_back(random() % 100 < 10u + seed % 30);
            // Cells are listed from the top row down, while y grows upward: cell 0 becomes the
            // wall whose lower left corner is (0, 80).
            if (cells.back()) walls.push_back(Point{i % kSide, kSide - 1 - i / kSide} * kCell);
        }
        graph = &app.Create(fmt::format(R"(<navMap agentRadius="{}"><object><NavObstacle/>
            <TileMap columns="{}" cells="{}"><tile sprite="kit/solid"/></TileMap></object></navMap>)",
                                        static_cast<float>(radius) * kGrain, kSide, fmt::join(cells, ",")))
                     .Get<NavMap>()
                     ->Graph();
    }

    static Vec2 ToWorld(Point point) { return Vec2{point} * kGrain; }
    Point AnyPoint() { return {random() % (kSide * kCell), random() % (kSide * kCell)}; }

    Point FreePoint() {
        const Point point = AnyPoint();
        // Seeing itself means that a point is free. A blocked draw is repeated, so the map needs
        // at least one free grain.
        return Sees(point, point) ? point : FreePoint();
    }

    bool Sees(Point a, Point b) const {
        if (std::min({a.x, a.y, b.x, b.y}) < radius) return false;
        if (std::max({a.x, a.y, b.x, b.y}) > kSide * kCell - radius) return false;
        return std::ranges::none_of(walls, [&](const Point& wall) {
            // Growing the wall by the radius lets the agent be treated as a point. With radius 3 a
            // wall at 40 blocks from 37 to 53, and a line exactly along 37 still passes.
            const Point low = wall - radius;
            const Point high = wall + kCell + radius;
            if (std::max(a.x, b.x) <= low.x || std::min(a.x, b.x) >= high.x) return false;
            if (std::max(a.y, b.y) <= low.y || std::min(a.y, b.y) >= high.y) return false;
            // The sign tells on which side of the line from a to b a corner lies. The line cuts
            // the box only if corners lie strictly on both sides; a 0 means that it touches.
            const auto side = [&](int x, int y) { return (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x); };
            const auto [least, most] =
                std::minmax({side(low.x, low.y), side(low.x, high.y), side(high.x, low.y), side(high.x, high.y)});
            // For a single point all four sides are 0, so it needs its own case: having passed the
            // two range tests, it lies inside the box.
            return a == b || (least < 0 && most > 0);
        });
    }

    double Shortest(Point start, Point goal) const {
        std::vector<Point> points{start, goal};
        for (const Point& wall : walls) {
            // The bits of i pick the four corners of the grown wall, as a shortest path bends only
            // there. Corners that lie inside another wall are left out by Sees.
            for (int i = 0; i < 4; ++i) points.push_back(wall - radius + Point{i % 2, i / 2} * (kCell + 2 * radius));
        }
        std::vector<double> lengths(points.size(), kNoWay);
        lengths[0] = 0;
        // The exchange reads the flag and clears it for the coming pass, so the search ends after
        // a pass that shortened nothing.
        for (bool improved = true; std::exchange(improved, false);) {
            for (std::size_t a = 0; a < points.size(); ++a) {
                for (std::size_t b = 0; b < points.size(); ++b) {
                    const double length = lengths[a] + Distance(ToWorld(points[a]), ToWorld(points[b]));
                    // A place not yet reached counts kNoWay, and adding a distance to that cannot
                    // improve on another. The cheap comparison goes first, since Sees walks
                    // through the walls.
                    if (length >= lengths[b] || !Sees(points[a], points[b])) continue;
                    lengths[b] = length;
                    improved = true;
                }
            }
        }
        return lengths[1];
    }

    std::mt19937 random;
    /// The largest fits exactly through a gap of one cell.
    int radius;
    std::vector<Point> walls;
    const NavGraph* graph;
};

TEST(NavMap, PathsAreAsShortAsBruteForceFindsThem) {
    TestEngine app;
    for (int seed = 0; seed < 90; ++seed) {
        Maze maze(app, seed);
        for (int i = 0; i < 20; ++i) {
            const Maze::Point start = maze.FreePoint();
            const Maze::Point goal = maze.FreePoint();
            const std::vector<Vec2> path = maze.graph->FindPath(Maze::ToWorld(start), Maze::ToWorld(goal));
            // An empty path means that there is no way, and both sides then give the same kNoWay.
            // The path does not contain its start, which is passed separately.
            const double length = path.empty() ? kNoWay : PathLength(Maze::ToWorld(start), path);
            ASSERT_NEAR(length, maze.Shortest(start, goal), 1e-3) << "seed " << seed << ", path " << i;
        }
    }
}

TEST(NavMap, TheNearestPointIsWalkableAndASlideNeverCrossesAWall) {
    TestEngine app;
    for (int seed = 0; seed < 90; ++seed) {
        SCOPED_TRACE(seed);
        Maze maze(app, seed);
        const NavGraph& graph = *maze.graph;
        for (int i = 0; i < 20; ++i) {
            const Maze::Point any = maze.AnyPoint();
            const Vec2 point = Maze::ToWorld(any);
            const Vec2 nearest = graph.NearestWalkable(point).value();
            ASSERT_EQ(graph.PointIsValid(point), maze.Sees(any, any));
            ASSERT_TRUE(graph.PointIsValid(nearest));
            for (int j = 0; j < 100; ++j) {
                // No free point drawn at random may be closer than the one found; the small
                // allowance is for rounding.
                ASSERT_LE(Distance(point, nearest), Distance(point, Maze::ToWorld(maze.FreePoint())) + 1e-3f);
            }

            const Vec2 from = Maze::ToWorld(maze.FreePoint());
            const Vec2 end = graph.Slide(from, point);
            const std::vector<Vec2> way = graph.FindPath(from, end);
            ASSERT_TRUE(graph.PointIsValid(end) && !way.empty());
            // If a slide slipped through a wall, the walk to its end would have to go round it and
            // would usually exceed this bound.
            ASSERT_LE(PathLength(from, way), Distance(from, point) * 1.5f + 1e-3f);
        }
    }
}

TEST(NavMap, BoxesAndPolygonsAreObstaclesWhereTheirObjectsAre) {
    TestEngine app;
    const NavGraph& graph = app.Create(R"(<navMap size="20" pos="1 0">
        <navObstacle size="4 0.2" rot="90"/>
        <navObstacle pos="5 0" points="0 0, 0 1, 3 0.5"/>
        <navObstacle pos="-5 0" size="1" active="false"/>
        <navObstacle pos="-5 0"/></navMap>)")
                                .Get<NavMap>()
                                ->Graph();

    // The map's position shifts its children: the turned box stands at x = 1 and blocks up to y =
    // 2 + 0.2, and the polygon's tip is at 6 + 3 = 9. The map ends at 11, so 10.7 is valid and
    // 10.9 is not. Neither the inactive obstacle nor the one without a shape blocks (-4, 0).
    const std::pair<Vec2, bool> points[] = {{{1, 2.1f}, false},   {{1.4f, 0}, true}, {{9.1f, 0.5f}, false},
                                            {{9.3f, 0.5f}, true}, {{-4, 0}, true},   {{10.7f, 5}, true},
                                            {{10.9f, 5}, false},  {{NAN, 0}, false}};
    for (const auto& [point, isValid] : points) EXPECT_EQ(graph.PointIsValid(point), isValid) << point.x;
    EXPECT_THAT(graph.FindPath({5, 0.5f}, {10, 0.5f}), testing::SizeIs(testing::Gt(1)));

    // The third corner bends inward, and a polygon that is not convex is refused on loading, as is
    // a radius of 0.
    EXPECT_THROW(app.Create(R"(<navObstacle points="0 0, 2 0, 1 0.5, 1 2"/>)"), LoadError);
    EXPECT_THROW(app.Create(R"(<navMap agentRadius="0"/>)"), LoadError);
}

}  // namespace
}  // namespace engine
