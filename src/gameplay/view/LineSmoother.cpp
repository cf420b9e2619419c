/*
 * Turns a list of corners into a denser list that bends smoothly through each of them. An empty
 * list stays empty, and a single point comes back alone.
 */
#include "gameplay/view/LineSmoother.h"

namespace game::LineSmoother {
namespace {

/// Midway between the ways in and out. Their lengths do not count, or a short leg beside a long one would loop.
Vec2 DirectionAt(const std::vector<Vec2>& points, std::size_t i) {
    // An end point has just one leg, and the missing one counts as zero, so the direction is that
    // of the other.
    const Vec2 in = i > 0 ? Normalized(points[i] - points[i - 1]) : Vec2{};
    const Vec2 out = i + 1 < points.size() ? Normalized(points[i + 1] - points[i]) : Vec2{};
    return Normalized(in + out);
}

// A cubic that starts at `from` and ends at `to` with the given slopes. Halfway it lies at the
// midpoint plus an eighth of `fromSlope - toSlope`.
Vec2 Hermite(Vec2 from, Vec2 fromSlope, Vec2 to, Vec2 toSlope, float t) {
    return Lerp(from, to, t * t * (3 - 2 * t)) + (fromSlope * (1 - t) - toSlope * t) * (t * (1 - t));
}

}  // namespace

std::vector<Vec2> SmoothLine(const std::vector<Vec2>& inputPoints, float segmentSize) {
    std::vector<Vec2> curve;
    for (std::size_t i = 0; i < inputPoints.size(); ++i) {
        curve.push_back(inputPoints[i]);
        if (i + 1 == inputPoints.size()) break;

        const float length = Distance(inputPoints[i], inputPoints[i + 1]);
        const Vec2 fromSlope = DirectionAt(inputPoints, i) * length;
        const Vec2 toSlope = DirectionAt(inputPoints, i + 1) * length;
        // Rounded down: a leg of length 1 with segments of 0.3 gives 3 steps and so 2 points in
        // between. A leg shorter than two segments gets none.
        const int steps = static_cast<int>(length / segmentSize);
        for (int k = 1; k < steps; ++k) {
            const float t = static_cast<float>(k) / static_cast<float>(steps);
            curve.push_back(Hermite(inputPoints[i], fromSlope, inputPoints[i + 1], toSlope, t));
        }
    }
    return curve;
}

}  // namespace game::LineSmoother
