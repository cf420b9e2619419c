#include "engine/effects/Stroke.h"

#include "engine/render/Painter.h"

namespace engine {
namespace {

constexpr float kFeatherPixels = 1.25f;
constexpr float kArcStepDegrees = 20;
constexpr int kVerticesPerSpoke = 3;

/// Joins each spoke to the next, and the last to the first.
std::vector<int> RingOfSpokes(int vertexCount) {
    std::vector<int> corners;
    for (int spoke = 0; spoke < vertexCount; spoke += kVerticesPerSpoke) {
        const int next = (spoke + kVerticesPerSpoke) % vertexCount;
        for (const int out : {0, 1}) {
            const int a = spoke + out;
            const int b = next + out;
            corners.insert(corners.end(), {a, a + 1, b + 1, a, b + 1, b});
        }
    }
    return corners;
}

}  // namespace

// Walks the points there and back, putting out spokes to the left: from the middle to the edge, and on to where the
// edge has faded. An end is then just a turn of 180 degrees.
void DrawStroke(Painter& painter, std::vector<StrokePoint> points) {
    if (painter.PixelsPerUnit() <= 0) return;
    const float feather = kFeatherPixels / painter.PixelsPerUnit();
    const auto coincide = [&](const StrokePoint& a, const StrokePoint& b) {
        return Distance(a.position, b.position) < feather / 4;
    };
    points.erase(std::unique(points.begin(), points.end(), coincide), points.end());
    if (points.size() < 2) return;
    for (std::size_t i = points.size() - 2; i > 0; --i) points.push_back(points[i]);

    std::vector<Vertex> vertices;
    const auto addSpoke = [&](const StrokePoint& point, float heading, float stretch) {
        const Vec2 left = Facing(heading + 90) * stretch;
        const float solid = std::max(point.width - feather, 0.f) / 2;
        const Color color = point.color.WithAlpha(point.color.a * Clamp01(point.width / feather));
        vertices.push_back({point.position, {}, color});
        vertices.push_back({point.position + left * solid, {}, color});
        vertices.push_back({point.position + left * (solid + feather), {}, color.WithAlpha(0)});
    };

    const std::size_t count = points.size();
    for (std::size_t i = 0; i < count; ++i) {
        const StrokePoint& point = points[i];
        const Vec2 in = point.position - points[(i + count - 1) % count].position;
        const Vec2 out = points[(i + 1) % count].position - point.position;
        const float heading = Heading(in);
        float turn = DeltaAngle(heading, Heading(out));
        if (turn > 179) turn -= 360;
        // Inside a corner an arc would lie over the band, and show where that is translucent.
        const float half = Radians(turn / 2);
        const bool mitreFits = turn > 0 && std::tan(half) * point.width < std::min(Length(in), Length(out));
        if (mitreFits || std::abs(turn) < kArcStepDegrees) {
            addSpoke(point, heading + turn / 2, 1 / std::cos(half));
            continue;
        }
        const float steps = std::ceil(std::abs(turn) / kArcStepDegrees);
        for (float step = 0; step <= steps; ++step) addSpoke(point, heading + turn * step / steps, 1);
    }
    painter.DrawTriangles(nullptr, vertices, RingOfSpokes(static_cast<int>(vertices.size())));
}

}  // namespace engine
