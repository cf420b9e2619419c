/*
 * Opens an SDL window and turns SDL's events into InputEvents measured in pixels. The constructor
 * starts video through StartVideo, creates the window hidden and then shows it. Poll empties the
 * event queue through Translate and updates the flags for closing, exposure and minimizing, so
 * what the getters report is as old as the last Poll. The destructor undoes the constructor's
 * work, and a failure during construction shuts video down before it throws.
 */
#include "platform/window/Window.h"

#include <optional>

#include <SDL.h>
#include <SDL_image.h>

#include "platform/StartupError.h"

namespace platform {
namespace {

using Kind = InputEvent::Kind;

void StartVideo(Window::Mode mode) {
    const bool offscreen = mode == Window::Mode::Offscreen;
    // Set before video starts, which is when the driver is chosen. The override priority also
    // beats an SDL_VIDEODRIVER environment variable.
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // With its handlers on, SDL turns SIGINT and SIGTERM into SDL_QUIT, which Poll notes as a
    // request to close. Offscreen, the signals keep their usual effect on the process.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    // Otherwise a touch would arrive twice, as a finger and as a mouse event made from it.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also counts as input.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // SDL would otherwise hold the screen saver off from the start; KeepAwake does that on demand.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw StartupError(std::string{"there is no display to open the window on: "} + SDL_GetError());
    }

    // Without a display SDL falls back on a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (!offscreen && (driver == "offscreen" || driver == "dummy" || driver == "evdev")) {
        // The Window constructor is left by the throw, so its destructor will not do this.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw StartupError("there is no display to open the window on; start the game from a desktop");
    }
}

// Mouse positions come in window points and are scaled by the density: at 2, a click at (100, 50)
// becomes (200, 100). Finger positions are fractions of the window: 0.25 across 1080 pixels is
// 270. Events without a counterpart give nothing.
std::optional<InputEvent> Translate(const SDL_Event& event, PixelSize pixels, float density) {
    const auto mouse = [density](Kind kind, int x, int y) {
        return InputEvent{kind, static_cast<float>(x) * density, static_cast<float>(y) * density};
    };
    const auto finger = [&](Kind kind) -> std::optional<InputEvent> {
        // A touchpad reports fingers too, beside moving the mouse.
        if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return std::nullopt;
        // The id is cut to 24 bits and raised by one, so it fits an int and never equals the
        // mouse's 0: finger 0 becomes pointer 1.
        return InputEvent{kind, event.tfinger.x * static_cast<float>(pixels.width),
                          event.tfinger.y * static_cast<float>(pixels.height),
                          static_cast<int>(event.tfinger.fingerId & 0xffffff) + 1};
    };

    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            return mouse(event.button.state == SDL_PRESSED ? Kind::PointerDown : Kind::PointerUp, event.button.x,
                         event.button.y);
        case SDL_MOUSEMOTION: return mouse(Kind::PointerMove, event.motion.x, event.motion.y);
        case SDL_MOUSEWHEEL: {
            InputEvent wheel = mouse(Kind::Wheel, event.wheel.mouseX, event.wheel.mouseY);
            // The precise value keeps the fractions of a notch that smooth wheels report.
            wheel.wheel = event.wheel.preciseY;
            return wheel;
        }
        case SDL_FINGERDOWN: return finger(Kind::PointerDown);
        case SDL_FINGERMOTION: return finger(Kind::PointerMove);
        case SDL_FINGERUP: return finger(Kind::PointerUp);
        case SDL_TEXTINPUT: return InputEvent{.kind = Kind::Text, .text = event.text.text};
        case SDL_KEYDOWN:
            // Key presses repeat while the key is held, so holding Backspace goes on erasing.
            if (event.key.keysym.sym == SDLK_BACKSPACE) return InputEvent{Kind::Erase};
            break;
        case SDL_KEYUP:
            // Taken on release, which does not repeat, so holding Escape goes back once.
            if (event.key.keysym.sym == SDLK_ESCAPE) return InputEvent{Kind::Back};
            break;
        default: break;
    }
    return std::nullopt;
}

}  // namespace

Window::Window(const std::string& title, PixelSize size, Mode mode) {
    StartVideo(mode);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
    if (mode == Mode::Fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    const auto create = [&](Uint32 extra) {
        return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                                flags | extra);
    };
    // Nothing is drawn by depth. A depth buffer that is there all the same keeps Mesa's software renderer off its
    // fast way of drawing unblended triangles, which is ten times quicker.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    // Asking for OpenGL at once spares the renderer making the window a second time.
    window = create(SDL_WINDOW_OPENGL);
    // A second try without OpenGL, for systems that cannot provide it.
    if (!window) window = create(0);
    if (!window) {
        // Copied before the shutdown, which may change SDL's error text.
        const std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw StartupError("the window cannot be opened: " + reason);
    }
    // The minimum never exceeds the size asked for: 720x1280 gets 180x320, but a width of 100 gets
    // a minimum of 100.
    SDL_SetWindowMinimumSize(window, std::min(size.width, 180), std::min(size.height, 320));
    SDL_ShowWindow(window);
}

Window::~Window() {
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::vector<InputEvent> Window::Poll(std::chrono::milliseconds patience) {
    int points = 0;
    SDL_GetWindowSize(window, &points, nullptr);
    const PixelSize pixels = Size();
    // Pixels per window point: 1600 pixels over 800 points give 2. The lower bound of 1 avoids a
    // division by zero.
    const float density = static_cast<float>(pixels.width) / static_cast<float>(std::max(points, 1));

    std::vector<InputEvent> input;
    SDL_Event event;
    // Only the first event is waited for; the rest are taken as long as the queue has some. A
    // timeout gives 0 and an empty result.
    for (int got = SDL_WaitEventTimeout(&event, static_cast<int>(patience.count())); got; got = SDL_PollEvent(&event)) {
        closeRequested = closeRequested || event.type == SDL_QUIT;
        exposed = exposed || event.type == SDL_WINDOWEVENT;
        if (auto translated = Translate(event, pixels, density)) input.push_back(std::move(*translated));
    }
    minimized = (SDL_GetWindowFlags(window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
    return input;
}

PixelSize Window::Size() const {
    PixelSize size;
    SDL_GetWindowSizeInPixels(window, &size.width, &size.height);
    return size;
}

void Window::SetIcon(const std::string& pngFile) {
    SDL_Surface* icon = IMG_Load(pngFile.c_str());
    if (icon) SDL_SetWindowIcon(window, icon);
    // SDL keeps its own copy of the icon, and freeing null does nothing, so a picture that fails
    // to load just leaves the icon as it was.
    SDL_FreeSurface(icon);
}

void Window::KeepAwake(bool awake) {
    // Staying awake and allowing the screen saver are opposites, so equal values mean that the
    // state has to change. A repeated call with the same argument does nothing.
    if (awake == (SDL_IsScreenSaverEnabled() == SDL_TRUE)) awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

}  // namespace platform
