#include "engine/effects/Vignette.h"

#include <algorithm>
#include <numbers>

#include "engine/render/Painter.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"

namespace engine {
namespace {

/// Rays from the middle. A multiple of eight, so that there is a ray into each corner of the box.
constexpr int kRays = 32;

}  // namespace

REGISTER_COMPONENT(Vignette);

void Vignette::Bind(Fields& fields) {
    Visual::Bind(fields);
    fields.Read("gradient", gradient);
    fields.Read("reach", reach);
}

// Measured in fractions of the reach, the box is a square and the gradient's rings are circles about its middle.
void Vignette::Draw(Painter& painter) const {
    const Object& object = GetObject();
    const Vec2 size = object.Box().Size();
    if (gradient.keys.empty() || size.x <= 0 || size.y <= 0 || reach <= 0) return;
    const Vec2 middle = size * (0.5f - object.Pivot());
    const Vec2 toBox = size * reach;
    const float halfSide = 0.5f / reach;

    std::vector<float> rings;
    rings.reserve(gradient.keys.size() + 2);
    for (const ColorKey& key : gradient.keys) rings.push_back(key.time);
    std::ranges::sort(rings);
    if (gradient.At(rings.front()).a > 0) rings.insert(rings.begin(), 0);
    rings.push_back(std::numeric_limits<float>::max());
    const int ringCount = static_cast<int>(rings.size());

    // Each ray stops at the edge of the box, and the rings beyond it gather there.
    std::vector<Vertex> vertices;
    for (int ray = 0; ray < kRays; ++ray) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(ray) / kRays;
        const Vec2 direction{std::cos(angle), std::sin(angle)};
        const float edge = halfSide / std::max(std::abs(direction.x), std::abs(direction.y));
        for (const float ring : rings) {
            const float along = std::min(ring, edge);
            vertices.push_back({middle + direction * along * toBox, {}, gradient.At(along)});
        }
    }

    std::vector<int> corners;
    const auto addTriangle = [&](int a, int b, int c) {
        if (vertices[a].position != vertices[b].position) corners.insert(corners.end(), {a, b, c});
    };
    for (int ray = 0; ray < kRays; ++ray) {
        const int here = ray * ringCount;
        const int next = (ray + 1) % kRays * ringCount;
        for (int ring = 0; ring + 1 < ringCount; ++ring) {
            addTriangle(here + ring + 1, here + ring, next + ring);
            addTriangle(next + ring, next + ring + 1, here + ring + 1);
        }
    }
    painter.DrawTriangles(nullptr, vertices, corners);
}

}  // namespace engine
