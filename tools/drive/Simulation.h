#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/base/Math.h"
#include "engine/input/Widget.h"
#include "platform/Settings.h"
#include "platform/graphics/Bitmap.h"
#include "platform/window/InputEvent.h"

namespace drive {

/// What was asked of a simulation could not be done.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An app without a window, on simulated time, touched only through pointer and key events.
/// A fault in any callback is a `Failure` here.
class Simulation {
public:
    /// A widget that a press would reach, and the screen point at which it would.
    struct Target {
        engine::Ref<engine::Widget> widget;
        engine::Vec2 point;
    };

    Simulation(platform::Settings settings, engine::AssetFolders folders);
    virtual ~Simulation();

    void Frames(int count);
    /// Unscaled seconds.
    void Wait(double seconds);
    /// Returns whether `done` came to hold in time.
    bool RunUntil(const std::function<bool()>& done, double seconds);

    /// Queues an event of the pointer, at a screen point.
    void Send(platform::InputEvent::Kind kind, engine::Vec2 point);
    /// Each of these runs until its last event has been handled.
    void TapScreen(engine::Vec2 point);
    void TapWorld(engine::Vec2 point);
    void Drag(engine::Vec2 from, engine::Vec2 to, int frames);
    void Back();

    /// Waits, ten seconds at most, for a widget of that name or alias and taps it. "name#2" is the second match.
    void Tap(const std::string& name);

    /// In the order of the scene.
    std::vector<Target> Targets() const;

    /// The app is paused, time passes, and it resumes.
    void PassTime(std::chrono::seconds time);
    /// The same, but only the device's clock is moved.
    void ShiftClock(std::chrono::seconds time);

    void Draw();
    /// What the next frame is settled into, once the finer pictures that it has asked for are there.
    platform::Bitmap Capture();
    /// What the next frame shows, with whatever stands in for the pictures that are still being decoded.
    platform::Bitmap CaptureAsDrawn();
    void Shot(const std::string& pngFile);

    /// The wall-clock cost of each logic frame since the last call.
    std::vector<double> TakeFrameMilliseconds() { return std::exchange(frameMilliseconds, {}); }

protected:
    /// Called while `Tap` finds nothing to hit.
    virtual void ClearTheWay() {}

private:
    struct Display;

    void Frame();
    void Settle();

    std::unique_ptr<platform::Platform> host;
    engine::Engine app;
    std::unique_ptr<Display> display;
    std::vector<double> frameMilliseconds;
};

}  // namespace drive
