/*
 * Times the building of a NavGraph and the search for paths in it. Both benchmarks use the same
 * obstacles, which come from a generator with a fixed seed.
 */
#include <random>

#include <benchmark/benchmark.h>

#include "engine/navigation/NavGraph.h"

namespace engine {
namespace {

/// A level of 16 by 50 tiles.
constexpr Rect kArea{{0, 0}, {8, 25}};
constexpr float kRadius = 0.2f;

/// Forty walls and crates, four to a row, with corridors between them.
std::vector<Polygon> Obstacles() {
    std::mt19937 random(1);
    // A random number of half-unit tiles: tiles(3) is 0, 0.5 or 1.
    const auto tiles = [&](unsigned choices) { return static_cast<float>(random() % choices) / 2; };
    std::vector<Polygon> obstacles;
    for (int i = 0; i < 40; ++i) {
        // For i = 5 the column and the row are both 1, so the corner starts at 2, 2.5 before its
        // random shift.
        const Vec2 corner = Vec2{i % 4, i / 4} * Vec2{2, 2.5f} + Vec2{tiles(2), tiles(2)};
        obstacles.push_back(CornersOf({corner, corner + Vec2{0.5f + tiles(3), 0.5f + tiles(3)}}));
    }
    return obstacles;
}

void BuildNavGraph(benchmark::State& state) {
    const std::vector<Polygon> obstacles = Obstacles();
    for (auto _ : state) benchmark::DoNotOptimize(NavGraph(kArea, obstacles, kRadius));
}
BENCHMARK(BuildNavGraph)->Unit(benchmark::kMicrosecond);

void FindPathAcrossLevel(benchmark::State& state) {
    const NavGraph graph(kArea, Obstacles(), kRadius);
    std::mt19937 random(2);
    std::uniform_real_distribution<float> fraction;
    std::vector<Vec2> points(1024);
    // Moved to walkable ground before the timing starts. The dereference relies on there being
    // some.
    for (Vec2& point : points) point = *graph.NearestWalkable(kArea.At({fraction(random), fraction(random)}));

    std::size_t i = 0;
    for (auto _ : state) {
        // Each trip starts where the last one ended, and the index wraps, so that point 1023 leads
        // back to point 0.
        benchmark::DoNotOptimize(graph.FindPath(points[i % points.size()], points[(i + 1) % points.size()]));
        ++i;
    }
}
BENCHMARK(FindPathAcrossLevel)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
