#pragma once

namespace engine {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InOutSine, InOutQuart, OutExpo, InBack, OutBack };

/// Maps progress from 0 to 1. The back eases leave that range on the way; all are exact at both ends.
float Eased(Ease ease, float t);

}  // namespace engine
