#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/window/InputEvent.h"

struct SDL_Window;

namespace platform {

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

/// The phone's screen: the mouse or a finger is the touch, and Escape is the back key.
class Window {
public:
    enum class Mode { Windowed, Fullscreen, Offscreen };

    /// Throws a `StartupError` when there is no display to show it on.
    Window(const std::string& title, PixelSize size, Mode mode);
    Window(const Window&) = delete;
    ~Window();

    /// The input since the last call, waiting at most `patience` for the first event.
    std::vector<InputEvent> Poll(std::chrono::milliseconds patience);

    /// More than was asked for on a high-density display.
    PixelSize Size() const;
    bool IsMinimized() const { return minimized; }
    /// Whether the window has been shown again or uncovered since the last call, which may have lost what it showed.
    bool TakeExposed() { return std::exchange(exposed, false); }

    /// The close button, SIGINT or SIGTERM.
    bool IsCloseRequested() const { return closeRequested; }

    void SetIcon(const std::string& pngFile);
    void KeepAwake(bool awake);

private:
    friend class Renderer;

    SDL_Window* window = nullptr;
    bool minimized = false;
    bool closeRequested = false;
    bool exposed = true;
};

}  // namespace platform
