#pragma once

#include <string_view>

#include "engine/base/Color.h"

namespace engine {

/// How a light looks.
struct LightMaterial {
    /// The colour at a fraction of the light's reach.
    Color At(float fraction) const;

    bool operator==(const LightMaterial&) const = default;

    /// Its alpha is the light's strength at the lens.
    Color color;
    /// The part of that strength which is lost on the way to the rim.
    float falloff = 0.7f;
};

/// A colour and, unless it is the usual one, the falloff: "#ffe066d0 0.7".
void ParseValue(std::string_view text, LightMaterial& value);

}  // namespace engine
