#pragma once

#include <span>
#include <vector>

#include "engine/base/Math.h"
#include "platform/graphics/Bitmap.h"

namespace engine {

/// The convex polygon that holds the box of each pixel of the bitmap that is not clear within `seen`, with one more all
/// round, as far as smooth sampling reaches, in at most sixteen corners: in fractions of the bitmap from its top left,
/// turning one way. Empty when it would leave out less than a tenth of `seen`, or where `seen` is small.
std::vector<Vec2> OutlineOf(const platform::Bitmap& bitmap, const platform::PixelRect& seen);

/// Triangles that hold every pixel of a picture that is not clear, as the outline does, and leave out more where the
/// picture is not convex, as rays or a ring: they cover each pixel once, so that a blended picture drawn by them comes
/// out as one drawn whole. They are small, since the renderer finds where in the picture a pixel lies less precisely
/// across a large triangle.
struct Footprint {
    /// In the outline's coordinates.
    std::vector<Vec2> corners;
    /// Three corners each.
    std::vector<int> triangles;
    /// What it leaves out of the box of the part of the picture that is seen.
    float sparedShare = 0;
};

/// None without an outline, or where it would leave out little of the picture's box.
Footprint FootprintOf(const platform::Bitmap& bitmap, const platform::PixelRect& seen, std::span<const Vec2> outline);

}  // namespace engine
