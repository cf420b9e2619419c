#include "engine/light/LightCone.h"

#include "engine/physics/Shape.h"
#include "engine/render/Painter.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Registry.h"

namespace engine {
namespace {

/// Each side fades over this many degrees, half of them inside the cone, so that it looks as wide as it is.
constexpr float kFeather = 4;

/// A fraction of the reach at which the light takes its material's colour, and a factor on its strength there. It
/// blends evenly from one ring to the next.
struct Ring {
    float fraction;
    float gain;
};

/// The last three draw a faint rim, which shows the player just how far a guard can see.
constexpr Ring kRings[] = {{0, 1}, {0.1f, 1}, {0.25f, 1}, {0.55f, 1}, {0.9f, 1}, {0.985f, 1.25f}, {1, 0}};
constexpr int kRingCount = std::ssize(kRings);
/// How many colours the ramp from the lens to the rim has: more than the pixels of the longest reach in a large window.
constexpr int kRampColors = 2048;

std::vector<Color> RampOf(const LightMaterial& material) {
    const auto colorAt = [&](const Ring& ring) {
        const Color color = material.At(ring.fraction);
        return color.WithAlpha(color.a * ring.gain);
    };
    std::vector<Color> ramp;
    for (int i = 0, ring = 1; i < kRampColors; ++i) {
        const float fraction = (static_cast<float>(i) + 0.5f) / kRampColors;
        while (ring + 1 < kRingCount && kRings[ring].fraction < fraction) ++ring;
        const Ring& before = kRings[ring - 1];
        const Ring& after = kRings[ring];
        ramp.push_back(Lerp(colorAt(before), colorAt(after),
                            Clamp01((fraction - before.fraction) / (after.fraction - before.fraction))));
    }
    return ramp;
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

// The light is a fan of rays, shaded from the lens outward by a ramp of the material's colours. Between two rays in the
// cone's middle one triangle is enough, which costs a software renderer far less than a band for each ring. The sides
// fade from ray to ray, and there the rings keep the fade even from the lens to the end.
void LightCone::Draw(Painter& painter) const {
    painter.brush.transform = {};
    const Beam beam = BeamWidenedBy(kFeather);
    if (RangeAngle <= 0 || !Meet(beam.Bounds(), painter.VisibleArea())) return;
    if (ramp.empty() || rampMaterial != material) {
        rampMaterial = material;
        ramp = RampOf(material);
    }

    // Each ray has a vertex at each ring, and those beyond the ray's end gather there.
    const float core = std::max(0.f, beam.spread - kFeather);
    std::vector<Vertex> vertices;
    std::vector<bool> isFaded;
    for (const Beam::Ray& ray : beam.Trace(shadowMask, {-core, core})) {
        const float side = beam.spread < 180 ? Clamp01((beam.spread - std::abs(ray.bearing)) / kFeather) : 1;
        isFaded.push_back(side < 1);
        for (const Ring& ring : kRings) {
            const float along = std::min(ring.fraction * beam.reach, ray.length);
            vertices.push_back({beam.eye + ray.direction * along, {along / beam.reach, 0.5f}, kWhite.WithAlpha(side)});
        }
    }

    std::vector<int> corners;
    const auto addTriangle = [&](int a, int b, int apex) {
        if (vertices[a].position != vertices[b].position) corners.insert(corners.end(), {a, b, apex});
    };
    // A ray beside a fading pair keeps its rings on both of its sides, or a gap would open along it.
    const auto fades = [&](std::size_t ray) {
        return ray >= 1 && ray < isFaded.size() && (isFaded[ray - 1] || isFaded[ray]);
    };
    constexpr int kEnd = kRingCount - 1;
    for (std::size_t ray = 1; ray < isFaded.size(); ++ray) {
        const int left = static_cast<int>(ray) * kRingCount;
        const int right = left - kRingCount;
        const bool ringsRight = fades(ray) || fades(ray - 1);
        const bool ringsLeft = fades(ray) || fades(ray + 1);
        for (int ring = 1; ring < kRingCount; ++ring) {
            if (ringsRight && ringsLeft) {
                addTriangle(right + ring - 1, right + ring, left + ring - 1);
                addTriangle(left + ring, left + ring - 1, right + ring);
            } else if (ringsRight) {
                addTriangle(right + ring - 1, right + ring, left + kEnd);
            } else if (ringsLeft) {
                addTriangle(left + ring, left + ring - 1, right + kEnd);
            }
        }
        if (!ringsRight && !ringsLeft) addTriangle(right + kEnd, left + kEnd, right);
    }
    painter.DrawTriangles(painter.RampTexture(ramp), vertices, corners);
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
