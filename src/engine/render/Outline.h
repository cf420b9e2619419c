#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "platform/graphics/Bitmap.h"

namespace engine {

/// The convex polygon that holds the box of each pixel of the bitmap that is not clear within `seen`, with one more all
/// round, as far as smooth sampling reaches, in at most sixteen corners: in fractions of the bitmap from its top left,
/// turning one way. Empty when it would leave out less than a tenth of `seen`, or where `seen` is small.
std::vector<Vec2> OutlineOf(const platform::Bitmap& bitmap, const platform::PixelRect& seen);

}  // namespace engine
