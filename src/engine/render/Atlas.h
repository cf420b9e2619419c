#pragma once

#include <deque>

#include "engine/base/Math.h"
#include "engine/render/Skyline.h"
#include "platform/graphics/Renderer.h"

namespace engine {

/// Small pictures packed side by side into a few large textures, so that what is drawn from them one after another
/// needs no change of texture: the letters and the small sprites. A software renderer copies a few dozen kilobytes of
/// state for each change, which the first frame of a crowded popup would otherwise pay for in fresh memory.
class Atlas {
public:
    static constexpr int kPageSize = 1024;

    /// Where a picture has been put, in pixels from the top left of its page.
    struct Place {
        const platform::Texture* page = nullptr;
        int x = 0;
        int y = 0;

        /// A box of pixels from the picture's own top left, in the page's coordinates from 0 to 1.
        Rect Uv(Rect pixels) const;
    };

    explicit Atlas(platform::Renderer& renderer) : renderer(renderer) {}

    /// Whether a picture this large is worth packing. A larger one is drawn on its own anyway.
    static bool Takes(int width, int height) { return width <= kLargestPacked && height <= kLargestPacked; }

    /// Copies the picture in. It brings its own border, since what is drawn reads a pixel beyond its edge, and pixels
    /// beside it belong to another.
    Place Add(const platform::Bitmap& bitmap);

private:
    static constexpr int kLargestPacked = 130;

    struct Page {
        platform::Texture texture;
        Skyline skyline{kPageSize};
    };

    platform::Renderer& renderer;
    std::deque<Page> pages;
};

}  // namespace engine
