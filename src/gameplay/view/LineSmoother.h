#pragma once

#include <vector>

#include "core/Prelude.h"

namespace game::LineSmoother {

/// A curve without corners through all the points, as points that lie about `segmentSize` apart.
std::vector<Vec2> SmoothLine(const std::vector<Vec2>& inputPoints, float segmentSize);

}  // namespace game::LineSmoother
