#pragma once

#include <string_view>
#include <vector>

#include "engine/base/Color.h"

namespace engine {

struct ColorKey {
    Color color;
    float time = 0;
};

/// Colours blended evenly between keys, which may be in any order. Without keys it is white.
struct Gradient {
    Color At(float time) const;

    std::vector<ColorKey> keys;
};

/// "0:#ffffff, 1:#ffffff00", or one colour.
void ParseValue(std::string_view text, Gradient& value);

}  // namespace engine
