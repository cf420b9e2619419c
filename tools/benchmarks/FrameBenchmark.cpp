/*
 * Measures what a frame costs on a crowded artificial level: logic alone, logic with the lit
 * polygons of the light cones, and logic with drawing. BusyLevel creates the walls and their
 * navMap first, because everything placed after them needs a point that the current NavMap
 * accepts. Patrol and Spin then keep the objects busy from frame to frame. Each benchmark builds
 * its level before its loop, so that the building is not timed.
 */
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "engine/base/Random.h"
#include "engine/light/LightCone.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMap.h"
#include "engine/physics/Physics.h"
#include "support/TestEngine.h"

namespace engine {
namespace {

constexpr int kColumns = 16;
constexpr int kRows = 28;
// A tile is half a unit wide, so 16 by 28 tiles make 8 by 14 units.
constexpr Rect kArea{{0, 0}, {kColumns * 0.5f, kRows * 0.5f}};
constexpr int kGuards = 20;
constexpr int kCoins = 200;
constexpr int kProps = 260;
constexpr LayerMask kWalls{8};
constexpr LayerMask kPlayer{9};

// Tries random points until one is valid. It needs a current NavMap, and would not return if that
// had no valid point in the area.
Vec2 WalkablePoint() {
    for (;;) {
        const Vec2 point = kArea.At({Random::Range(0.f, 1.f), Random::Range(0.f, 1.f)});
        if (NavMap::Current()->PointIsValid(point)) return point;
    }
}

/// Walks from one random point to the next, and looks for the player five times a second.
class Patrol : public Component {
    void OnBegin() override { WalkOn(); }

    void WalkOn() {
        // The callback starts the next leg, which keeps the patrol going without any check in
        // OnFrame.
        GetObject().Get<NavAgent>()->SetDestination(WalkablePoint(), {this, [this] { WalkOn(); }});
    }

    void OnFrame() override {
        if (++frames % 12 != 0) return;
        const Vec2 eye = GetObject().Position();
        for (const Hit& hit : Physics::OverlapCircle(eye, 2.8f, kPlayer)) {
            const Vec2 toPlayer = hit.object->Position() - eye;
            benchmark::DoNotOptimize(Physics::Raycast(eye, toPlayer, Length(toPlayer), kWalls));
        }
    }

    // A random start spreads the looks of the patrols over different frames, where a common start
    // would put them all on every twelfth.
    int frames = Random::Range(0, 12);
};

class Spin : public Component {
    void OnFrame() override { GetObject().SetLocalRotation(static_cast<float>(Time::FrameCount() % 360)); }
};

/// A rim, and blocks of two by two with corridors between them.
std::string WallCells() {
    std::string cells;
    for (int y = 0; y < kRows; ++y) {
        for (int x = 0; x < kColumns; ++x) {
            const bool isRim = x == 0 || y == 0 || x == kColumns - 1 || y == kRows - 1;
            // Blocks fill columns 3 and 4, 7 and 8, 11 and 12, and rows in the same rhythm. That
            // leaves corridors two tiles wide, such as columns 5 and 6.
            cells += isRim || ((x + 1) % 4 < 2 && (y + 1) % 4 < 2 && x > 1 && y > 1) ? "1," : "0,";
        }
    }
    return cells;
}

/// Far more than any real level holds, and all of it in view: 500 objects, each of which moves or turns.
struct BusyLevel : TestEngine {
    BusyLevel() {
        Create(R"(<camera orthographicSize="7.2" background="#2a3b5c"/>)").SetPosition(kArea.Center());
        Create(fmt::format(R"(<navMap><object layer="8">
            <TileMap columns="{}" cells="{}" color="#5b6e9c"><tile sprite="kit/solid"/></TileMap>
            <TileCollider/><NavObstacle/></object></navMap>)",
                           kColumns, WallCells()));

        Place(R"(<navAgent layer="9"><CircleCollider radius="0.2" isTrigger="true"/></navAgent>)").Add<Patrol>();
        for (int i = 0; i < kGuards; ++i) {
            Object& guard = Place(R"(<navAgent layer="10" maxSpeed="1.5" rotateSpeed="360">
                <CircleCollider radius="0.2"/>
                <lightCone LightRadius="2.8" shadowMask="8" material="#ffe066f0"/></navAgent>)");
            guard.Add<Patrol>();
            lights.push_back(guard.GetInChildren<LightCone>());
        }
        for (int i = 0; i < kCoins; ++i) {
            Place(
                R"(<image sprite="icons/coin" size="0.2"><CircleCollider radius="0.1" isTrigger="true" touches="9"/></image>)")
                .Add<Spin>();
        }
        for (int i = 0; i < kProps; ++i) Place(R"(<image sprite="icons/gem" size="0.2"/>)").Add<Spin>();
        // Lets the level run for a second, so that its first frames are not among those measured.
        Wait(1);
    }

    Object& Place(const std::string& xml) {
        Object& object = Create(xml);
        object.SetPosition(WalkablePoint());
        return object;
    }

    std::vector<Ref<LightCone>> lights;
};

void LogicFrame(benchmark::State& state) {
    BusyLevel level;
    for (auto _ : state) level.Frames(1);
}
BENCHMARK(LogicFrame)->Unit(benchmark::kMicrosecond);

void LogicFrameAndLitPolygons(benchmark::State& state) {
    BusyLevel level;
    for (auto _ : state) {
        level.Frames(1);
        for (const Ref<LightCone>& light : level.lights) benchmark::DoNotOptimize(light->LitPolygon());
    }
}
BENCHMARK(LogicFrameAndLitPolygons)->Unit(benchmark::kMicrosecond);

void DrawnFrame(benchmark::State& state) {
    BusyLevel level;
    // The argument is the number of lights that stay on. With 0 the list keeps all 20 and the loop
    // below switches them off; with 20 it is emptied and they all stay lit.
    level.lights.resize(kGuards - state.range(0));
    for (const Ref<LightCone>& light : level.lights) light->SetEnabled(false);
    // The first drawing happens outside the loop, so that what is prepared only once is not timed.
    level.Draw();
    for (auto _ : state) {
        level.Frames(1);
        level.Draw();
    }
}
// Real time, because the processor time of this thread would leave out work on other threads and
// any waiting.
BENCHMARK(DrawnFrame)->ArgName("lights")->Arg(0)->Arg(kGuards)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace engine
