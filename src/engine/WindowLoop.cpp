#include "engine/WindowLoop.h"

#include "engine/Engine.h"
#include "engine/audio/Mixer.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Painter.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/audio/AudioOutput.h"
#include "platform/window/Window.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using platform::Window;

/// Says how many logic frames are due, so that they come sixty a second on any display.
class Pacer {
public:
    std::chrono::milliseconds UntilNext() const {
        return std::max(0ms, std::chrono::floor<std::chrono::milliseconds>(next - Steady::now()));
    }

    int TakeDue() {
        // A frame may come a little early, or the jitter of a 60 Hz display would make one in every few a double.
        const auto now = Steady::now() + 2ms;
        int due = 0;
        for (; next <= now && due < kMostAtOnce; ++due) next += kStep;
        if (next <= now) next = now + kStep;
        return due;
    }

    void Restart() { next = Steady::now(); }

private:
    using Steady = std::chrono::steady_clock;
    static constexpr Steady::duration kStep = Steady::duration{1s} / Time::kFramesPerSecond;
    static constexpr int kMostAtOnce = 4;

    Steady::time_point next = Steady::now();
};

void SleepWhileMinimized(Engine& engine, Window& window, platform::AudioOutput& audio) {
    engine.Pause();
    audio.Play(Mixer::Instance().Voices());
    while (window.IsMinimized() && !window.IsCloseRequested()) window.Poll(250ms);
    engine.Resume();
}

/// Notes, for the benchmarks, when a scene that has been drawn first takes input.
class ReadinessNote {
public:
    void AfterPresent() {
        const Scene& scene = Scene::Instance();
        if (scene.IsLoading() || Input::Instance().IsBlocked() || scene.Name() == noted) return;
        noted = scene.Name();
        platform::Log::Debug("The scene {} is shown and takes input", noted);
    }

private:
    std::string noted;
};

}  // namespace

void RunInWindow(Engine& engine, const std::string& title) {
    const platform::Settings& settings = engine.Host().settings;
    Window window(title, {settings.width, settings.height},
                  settings.fullscreen ? Window::Mode::Fullscreen : Window::Mode::Windowed);
    window.SetIcon(Assets::Instance().BitmapFolder() + "/1x/app_icon.png");
    platform::Renderer renderer(window);
    Painter painter(renderer);
    platform::AudioOutput audio;

    Pacer pacer;
    ReadinessNote readiness;
    while (!engine.IsQuitting() && !window.IsCloseRequested()) {
        for (platform::InputEvent& event : window.Poll(pacer.UntilNext())) Input::Instance().Push(std::move(event));
        if (window.IsMinimized()) {
            SleepWhileMinimized(engine, window, audio);
            pacer.Restart();
            continue;
        }

        const int due = pacer.TakeDue();
        if (due == 0) continue;
        Screen::Instance().Resize(Vec2(window.Size().width, window.Size().height));
        for (int frame = 0; frame < due && !engine.IsQuitting(); ++frame) engine.Frame();
        audio.Play(Mixer::Instance().Voices());
        window.KeepAwake(Screen::Instance().neverSleep);
        // A frame that looks as the last one is not shown again, unless the window may have lost that.
        if (const auto changed = painter.DrawScene(window.TakeExposed()); !changed.empty()) renderer.Present(changed);
        readiness.AfterPresent();
    }
}

}  // namespace engine
