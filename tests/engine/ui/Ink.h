#pragma once

#include <optional>

#include "engine/base/Color.h"
#include "engine/render/Screen.h"
#include "support/TestEngine.h"

namespace engine {

/// The box, in screen points, around the bright pixels of this hue. Each channel of `color` is 0 or 1.
inline Rect InkOf(TestEngine& app, Color color) {
    const platform::Bitmap picture = app.Capture();
    std::optional<Rect> ink;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const platform::Pixel pixel = picture.At(x, y);
            const auto level = [](int channel) { return channel > 127 ? 1.f : 0.f; };
            if (Color{level(pixel.r), level(pixel.g), level(pixel.b)} != color) continue;
            const Rect covered = Screen::Instance().ToPixels().Inverse()->Bounds({Vec2(x, y), Vec2(x + 1, y + 1)});
            if (!ink) ink = covered;
            ink->Include(covered.min);
            ink->Include(covered.max);
        }
    }
    return ink.value_or(Rect{});
}

/// The largest distance between two like corners.
inline float Mismatch(const Rect& a, const Rect& b) { return std::max(Distance(a.min, b.min), Distance(a.max, b.max)); }

}  // namespace engine
