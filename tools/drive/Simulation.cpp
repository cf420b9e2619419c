/*
 * Runs the engine frame by frame on a clock that moves when told to, and plays the user by pushing
 * input events. Waiting, tapping and dragging come down to Frame(), which advances the clock by
 * one step, runs the app and throws if a fault was reported. Tap looks for its widget among
 * Targets(), and gestures end in Settle() so that their events are handled before the caller goes
 * on. Drawing is separate from the logic frames and happens on request.
 */
#include "drive/Simulation.h"

#include "engine/base/Fault.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "platform/Platform.h"
#include "platform/window/Window.h"

namespace drive {

using namespace engine;
using Kind = platform::InputEvent::Kind;

namespace {

std::unique_ptr<platform::Platform> SimulatedHost(platform::Settings settings) {
    // Settings that already describe the simulation are kept; otherwise the defaults are filled
    // in.
    if (!settings.simulated) settings.simulated.emplace();
    return std::make_unique<platform::Platform>(std::move(settings));
}

// Part of a frame counts as a whole one: at sixty frames a second, 0.51 seconds is 30.6 and gives
// 31. The slack comes off before rounding up, so that a product a hair above a whole number does
// not cost an extra frame.
long FramesIn(double seconds) { return std::lround(std::ceil(seconds * Time::kFramesPerSecond - kTimeSlack)); }

bool IsCalled(const Object& object, const std::string& name) {
    return object.name == name || std::ranges::count(object.aliases, name) > 0;
}

/// The middle of the widget, or else a point nearer its edge that is not covered.
std::optional<Vec2> ExposedPoint(const Widget& widget) {
    const Object& object = widget.GetObject();
    for (const Vec2& spot : {Vec2{0.5f, 0.5f}, {0.5f, 0.15f}, {0.5f, 0.85f}, {0.15f, 0.5f}, {0.85f, 0.5f}}) {
        Vec2 point = object.ToWorld()(object.Box().At(spot));
        if (widget.ActsAt(point)) return point;
    }
    return std::nullopt;
}

}  // namespace

struct Simulation::Display {
    explicit Display(const platform::Settings& settings)
        : window("", {settings.width, settings.height}, platform::Window::Mode::Offscreen) {}

    // The order matters: the renderer is built on the window and the painter on the renderer, and
    // they are destroyed the other way round.
    platform::Window window;
    platform::Renderer renderer{window};
    Painter painter{renderer};
};

Simulation::Simulation(platform::Settings settings, AssetFolders folders)
    : host(SimulatedHost(std::move(settings))), app(*host, std::move(folders)) {}

// Defined here because the unique_ptr needs the complete Display to delete it, and the header just
// declares that type.
Simulation::~Simulation() = default;

void Simulation::Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
}

void Simulation::Wait(double seconds) {
    RunUntil([] { return false; }, seconds);
}

bool Simulation::RunUntil(const std::function<bool()>& done, double seconds) {
    // The condition is tested before each frame and once more after the last: a time of two frames
    // means three tests. If it holds at the start, no frame runs at all.
    for (long left = FramesIn(seconds); !done(); --left) {
        if (left <= 0 || app.IsQuitting()) return false;
        Frame();
    }
    return true;
}

void Simulation::Send(Kind kind, Vec2 point) {
    const Vec2 pixel = Screen::Instance().ToPixels()(point);
    Input::Instance().Push({kind, pixel.x, pixel.y});
}

// With no frames in between, press and release are queued together and handled while settling.
void Simulation::TapScreen(Vec2 point) { Drag(point, point, 0); }

void Simulation::TapWorld(Vec2 point) {
    const Vec2 onScreen = Camera::WorldToScreen(point);
    if (!Screen::Instance().Bounds().Contains(onScreen)) throw Failure("the point is out of view");
    TapScreen(onScreen);
}

void Simulation::Drag(Vec2 from, Vec2 to, int frames) {
    Send(Kind::PointerDown, from);
    // With four frames the moves go to 1/4, 1/2, 3/4 and the end, so the pointer is at its goal
    // before the release. With none the loop is skipped, and with it the division.
    for (int frame = 1; frame <= frames; ++frame) {
        Frame();
        Send(Kind::PointerMove, Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    }
    Send(Kind::PointerUp, to);
    Settle();
}

void Simulation::Back() {
    Input::Instance().Push({Kind::Back});
    Settle();
}

void Simulation::Tap(const std::string& name) {
    // "name#2" gives "name" and 2; without a '#', the whole text is the name and the first match
    // is meant. Text after the '#' that is no number gives 0, which no match satisfies, so the
    // wait ends in a Failure.
    const std::size_t hash = name.find('#');
    const std::string called = name.substr(0, hash);
    const int nth = hash == std::string::npos ? 1 : std::atoi(name.c_str() + hash + 1);

    // Like a player, it waits for a button that is still flying in: one that has all but stood still for a frame.
    std::optional<Target> last;
    const auto isReady = [&] {
        std::vector<Target> matches = Targets();
        std::erase_if(matches, [&](const Target& target) { return !IsCalled(target.widget->GetObject(), called); });
        // Taking the last sighting out clears it, so a widget that is gone for one frame has to be
        // seen twice in a row again.
        const auto before = std::exchange(last, std::nullopt);
        if (nth < 1 || std::ssize(matches) < nth) {
            ClearTheWay();
            return false;
        }
        last = matches[nth - 1];
        const Object& object = last->widget->GetObject();
        const float width = object.ToWorld().Bounds(object.Box()).Size().x;
        // Ready means the same widget in two sightings, moved by less than a fiftieth of its
        // width: under 4 units for one 200 wide.
        return before && before->widget == last->widget && Distance(before->point, last->point) < width / 50;
    };
    if (!RunUntil(isReady, 10)) throw Failure("there is no " + name + " that can be hit");
    TapScreen(last->point);
}

std::vector<Simulation::Target> Simulation::Targets() const {
    std::vector<Target> targets;
    if (Input::Instance().IsBlocked()) return targets;
    for (const Ref<Widget>& widget : Scene::Instance().FindAll<Widget>()) {
        const Widget& candidate = *widget;
        // Compares the exact class: a bare Widget is passed over, while classes derived from it
        // remain.
        if (typeid(candidate) == typeid(Widget) || !widget->interactable) continue;
        if (const std::optional<Vec2> point = ExposedPoint(*widget)) targets.push_back({widget, *point});
    }
    return targets;
}

void Simulation::PassTime(std::chrono::seconds time) {
    // The clock jumps between pause and resume with no frame in between, so to the app the time
    // passes while it is paused.
    app.Pause();
    host->clock.Advance(time);
    app.Resume();
}

void Simulation::ShiftClock(std::chrono::seconds time) {
    app.Pause();
    host->clock.Shift(time);
    app.Resume();
}

void Simulation::Draw() {
    // Made at the first drawing, so a run without pictures opens no window or renderer.
    if (!display) display = std::make_unique<Display>(host->settings);
    display->painter.DrawScene();
    display->renderer.Finish();
}

platform::Bitmap Simulation::Capture() {
    if (!display) display = std::make_unique<Display>(host->settings);
    display->painter.DrawSceneSettled();
    return display->renderer.Capture();
}

platform::Bitmap Simulation::CaptureAsDrawn() {
    if (!display) display = std::make_unique<Display>(host->settings);
    display->painter.DrawScene(true);
    return display->renderer.Capture();
}

void Simulation::Shot(const std::string& pngFile) {
    if (!Capture().SavePng(pngFile)) throw Failure("cannot write " + pngFile);
}

void Simulation::Frame() {
    // Rounded so that sixty frames are exactly one second.
    using std::chrono::microseconds;
    const auto timeAt = [](long frame) { return microseconds{frame * 1'000'000 / Time::kFramesPerSecond}; };
    // The step is the difference of two rounded times, so errors do not add up: at sixty frames a
    // second the first steps are 16666, 16667 and 16667 microseconds, 50000 in all.
    host->clock.Advance(timeAt(Time::FrameCount() + 1) - timeAt(Time::FrameCount()));

    const int faults = FaultCount();
    const auto start = std::chrono::steady_clock::now();
    app.Frame();
    frameMilliseconds.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    // Compares with the count from before the frame, so earlier faults are not blamed on this one.
    // The frame's cost has been recorded by then.
    if (FaultCount() != faults) throw Failure("the game has reported a fault");
}

void Simulation::Settle() {
    RunUntil([] { return Input::Instance().IsIdle(); }, 1);
}

}  // namespace drive
