#pragma once

#include <string_view>

#include "engine/base/Math.h"

namespace engine {

/// The part of its parent's box that an object hangs on, in fractions of that box from its bottom left corner.
/// Along an axis on which the two differ, the object stretches with its parent.
struct Anchors {
    Vec2 min{0.5f, 0.5f};
    Vec2 max{0.5f, 0.5f};
};

/// A name ("top-left", "center", "fill", "fill-top", "fill-x" and so on), "x y", or "minX minY maxX maxY".
void ParseValue(std::string_view text, Anchors& value);

}  // namespace engine
