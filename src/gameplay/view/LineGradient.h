#pragma once

#include "core/Prelude.h"
#include "engine/effects/Gradient.h"

namespace game {

/// A band of colour on a line.
struct LineGradient {
    static constexpr float DELTA_MOVE = 0.05f;

    /// Each end wraps round by itself, so for a while the band ends before it starts.
    void move() {
        for (ColorKey* key : {&startGradient, &endGradient}) {
            key->time += DELTA_MOVE;
            if (key->time > 1) key->time = 0;
        }
    }

    ColorKey startGradient;
    ColorKey endGradient;
};

}  // namespace game
