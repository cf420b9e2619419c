#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Math.h"

namespace engine {

class Painter;

struct StrokePoint {
    Vec2 position;
    float width = 0;
    Color color;
};

/// Draws a band through the points, with round joins, round ends and edges that fade over a pixel.
void DrawStroke(Painter& painter, std::vector<StrokePoint> points);

}  // namespace engine
