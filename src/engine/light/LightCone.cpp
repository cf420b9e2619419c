#include "engine/light/LightCone.h"

#include "engine/physics/Shape.h"
#include "engine/render/Painter.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Registry.h"

namespace engine {
namespace {

/// Each side fades over this many degrees, half of them inside the cone, so that it looks as wide as it is.
constexpr float kFeather = 4;

/// A fraction of the reach at which every ray has a vertex, and a factor on the light's strength there.
struct Ring {
    float fraction;
    float gain;
};

/// The last three draw a faint rim, which shows the player just how far a guard can see.
constexpr Ring kRings[] = {{0, 1}, {0.1f, 1}, {0.25f, 1}, {0.55f, 1}, {0.9f, 1}, {0.985f, 1.25f}, {1, 0}};
constexpr int kRingCount = std::ssize(kRings);

/// Appends one vertex for each ring. Those beyond the ray's end gather there.
void AddVertices(const Beam& beam, const Beam::Ray& ray, const LightMaterial& material, std::vector<Vertex>& vertices) {
    const float side = beam.spread < 180 ? Clamp01((beam.spread - std::abs(ray.bearing)) / kFeather) : 1;
    const float end = ray.length / beam.reach;
    Ring at = kRings[0];
    for (const Ring& ring : kRings) {
        if (ring.fraction <= end) {
            at = ring;
        } else if (at.fraction < end) {
            at = {end, Lerp(at.gain, ring.gain, (end - at.fraction) / (ring.fraction - at.fraction))};
        }
        const Color color = material.At(at.fraction);
        vertices.push_back(
            {beam.eye + ray.direction * (at.fraction * beam.reach), {}, color.WithAlpha(color.a * at.gain * side)});
    }
}

}  // namespace

REGISTER_COMPONENT(LightCone);

void LightCone::Bind(Fields& fields) {
    Visual::Bind(fields);
    fields.Read("LightRadius", LightRadius);
    fields.Read("RangeAngle", RangeAngle);
    fields.Read("shadowMask", shadowMask);
    fields.Read("material", material);
}

void LightCone::Draw(Painter& painter) const {
    painter.brush.transform = {};
    const Beam beam = BeamWidenedBy(kFeather);
    if (RangeAngle <= 0 || !Meet(beam.Bounds(), painter.VisibleArea())) return;

    const float core = std::max(0.f, beam.spread - kFeather);
    std::vector<Vertex> vertices;
    for (const Beam::Ray& ray : beam.Trace(shadowMask, {-core, core})) AddVertices(beam, ray, material, vertices);

    std::vector<int> corners;
    const auto addTriangle = [&](int a, int b, int apex) {
        if (vertices[a].position != vertices[b].position) corners.insert(corners.end(), {a, b, apex});
    };
    for (int left = kRingCount; left < std::ssize(vertices); ++left) {
        if (left % kRingCount == 0) continue;
        const int right = left - kRingCount;
        addTriangle(right - 1, right, left - 1);
        addTriangle(left, left - 1, right);
    }
    painter.DrawTriangles(nullptr, vertices, corners);
}

std::vector<Vec2> LightCone::LitPolygon() const {
    const Beam beam = BeamWidenedBy(0);
    std::vector<Vec2> polygon{beam.eye};
    for (const Beam::Ray& ray : beam.Trace(shadowMask)) polygon.push_back(beam.eye + ray.direction * ray.length);
    return polygon;
}

Beam LightCone::BeamWidenedBy(float degrees) const {
    return {GetObject().Position(), GetObject().Rotation(), std::min((RangeAngle + degrees) / 2, 180.f), LightRadius};
}

}  // namespace engine
