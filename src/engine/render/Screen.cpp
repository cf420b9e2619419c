/*
 * Fits a canvas of limited aspect into the window and derives the mapping to pixels, telling
 * listeners only once both are set.
 */
#include "engine/render/Screen.h"

namespace engine {

void Screen::Resize(Vec2 windowPixels) {
    if (windowPixels == window || windowPixels.x < 1 || windowPixels.y < 1) return;
    window = windowPixels;

    const float aspect = std::clamp(window.x / window.y, 9.f / 21, 3.f / 4);
    // A square window gives aspect 0.75, hence 960 by 1280.
    canvasSize = {std::max(kDesignSize.x, kDesignSize.y * aspect), std::max(kDesignSize.y, kDesignSize.x / aspect)};
    const float zoom = std::min(window.x / canvasSize.x, window.y / canvasSize.y);
    toPixels = Transform::From(window / 2.f, 0, {zoom, -zoom});
    onResize();
}

}  // namespace engine
