// The real game, frame by frame. What counts is the slow frames, so these report percentiles and not a mean.

#include <ctime>
#include <fstream>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "core/data/DataManager.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/Scene.h"
#include "gameplay/enemies/EnemyController.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/scene/GamePlayController.h"
#include "support/TestGame.h"

namespace game {
namespace {

template <class Work>
double MillisecondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// The processor time of this thread alone, which a busy machine disturbs less than the time on the clock.
double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return (static_cast<double>(now.tv_sec) * 1e3) + (static_cast<double>(now.tv_nsec) / 1e6);
}

double DrawnFrame(TestGame& game) {
    return MillisecondsOf([&] {
        game.Frames(1);
        game.Draw();
    });
}

void ReportPercentiles(benchmark::State& state, const std::string& name, std::vector<double> milliseconds) {
    std::ranges::sort(milliseconds);
    state.counters[name + "_p50_ms"] = milliseconds[milliseconds.size() / 2];
    state.counters[name + "_p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
}

struct AtHomeAndDrawn : TestGame {
    AtHomeAndDrawn() : TestGame({.save = kAtHome, .remote = {{"level_start_show_boots", "1000"}}}) {
        Until("MainHome");
        Draw();
    }

    void Load(int level) {
        DataManager::CurrentLevel.Set(level);
        Scene::Instance().Load("Games");
    }
};

/// Everyone is alarmed, and hunts a player who keeps getting up again.
void Fight(benchmark::State& state) {
    for (auto _ : state) {
        AtHomeAndDrawn game;
        game.Load(static_cast<int>(state.range(0)));
        game.Wait(1);
        game.Draw();
        game.TakeFrameMilliseconds();

        GamePlayController& level = *GamePlayController::Instance();
        PlayerController& player = *level.playerController;
        std::vector<double> drawn;
        // What the game's own thread spends, beside the threads of a software renderer.
        std::vector<double> onThisThread;
        for (int frame = 0; frame < 20 * Time::kFramesPerSecond && !level.listEnemies.empty(); ++frame) {
            if (frame % Time::kFramesPerSecond == 0) {
                player.RePlay();
                player.agent->SetDestination(level.listEnemies.back()->Position());
                level.CallDetectPlayer(player.Position(), player.Position());
            }
            const double start = ThreadMilliseconds();
            drawn.push_back(DrawnFrame(game));
            onThisThread.push_back(ThreadMilliseconds() - start);
        }
        ReportPercentiles(state, "logic", game.TakeFrameMilliseconds());
        ReportPercentiles(state, "drawn", drawn);
        ReportPercentiles(state, "drawn_on_this_thread", onThisThread);
    }
}
BENCHMARK(Fight)->ArgName("level")->Arg(19)->Arg(99)->Iterations(1)->Unit(benchmark::kSecond);

/// Up to its first picture, in a theme that has not been seen yet.
void LevelLoad(benchmark::State& state) {
    for (auto _ : state) {
        AtHomeAndDrawn game;
        game.Load(static_cast<int>(state.range(0)));
        state.counters["load_ms"] = DrawnFrame(game);
    }
}
BENCHMARK(LevelLoad)->ArgName("level")->Arg(19)->Arg(99)->Iterations(1)->Unit(benchmark::kSecond);

/// The worst frame from the press of a button of the home screen until its popup has come to rest.
void FirstOpening(benchmark::State& state, const char* button) {
    for (auto _ : state) {
        AtHomeAndDrawn game;
        const Vec2 place = Scene::Instance().Root().Find(button)->Position();
        game.Send(platform::InputEvent::Kind::PointerDown, place);
        game.Send(platform::InputEvent::Kind::PointerUp, place);
        double worst = 0;
        double worstOnThisThread = 0;
        for (int frame = 0; frame < Time::kFramesPerSecond; ++frame) {
            const double start = ThreadMilliseconds();
            worst = std::max(worst, DrawnFrame(game));
            worstOnThisThread = std::max(worstOnThisThread, ThreadMilliseconds() - start);
        }
        state.counters["worst_ms"] = worst;
        state.counters["worst_on_this_thread_ms"] = worstOnThisThread;
    }
}
BENCHMARK_CAPTURE(FirstOpening, settings, "btSettings")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(FirstOpening, shop, "btCoin")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(FirstOpening, modes, "openSubMode")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(FirstOpening, characters, "btUpgradePlayer")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(FirstOpening, wheel, "btnLuckySpin")->Iterations(1)->Unit(benchmark::kSecond);

double ResidentMebibytes() {
    long pages = 0;
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return static_cast<double>(pages) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// From home to a level and back, drawing each scene once it is up. The first hundred changes fill the caches.
void SceneChanges(benchmark::State& state) {
    for (auto _ : state) {
        AtHomeAndDrawn game;
        constexpr int kChanges = 500;
        constexpr int kWarmUp = 100;
        double warm = 0;
        for (int change = 1; change <= kChanges; ++change) {
            if (change % 2 == 1) {
                game.Load(change % 4 == 1 ? 19 : 99);
                game.Until("Games");
            } else {
                Scene::Instance().Load("MainHome");
                game.Until("MainHome");
            }
            game.Draw();
            if (change == kWarmUp) warm = ResidentMebibytes();
        }
        state.counters["rss_after_100_mib"] = warm;
        state.counters["rss_after_500_mib"] = ResidentMebibytes();
        state.counters["growth_mib"] = ResidentMebibytes() - warm;
    }
}
BENCHMARK(SceneChanges)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace game
