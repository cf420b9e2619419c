/*
 * Simulates particles from a few values drawn at birth. At the end of a frame the living ones age,
 * the expired go and new ones join at age 0. Drawing changes no particle: it works out place,
 * turn, size and colour from the age alone.
 */
#include "engine/effects/ParticleEmitter.h"

#include "engine/render/Painter.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Registry.h"

namespace engine {
namespace {

Static<std::uint64_t> emittersMade;

}  // namespace

REGISTER_COMPONENT(ParticleEmitter);

// Seeds run 1, 2, 3 in order of construction and start over with each app, so the same order of
// creation gives the same particles.
ParticleEmitter::ParticleEmitter() : chance(++*emittersMade) {}

void ParticleEmitter::Bind(Fields& fields) {
    Visual::Bind(fields);
    fields.Require("sprite", sprite);
    fields.Read("burst", burst);
    fields.Read("rate", rate);
    fields.Read("lifetime", lifetime);
    fields.Read("speed", speed);
    fields.Read("spin", spin);
    fields.Read("startSize", startSize);
    fields.Read("spread", spread);
    fields.Read("drag", drag);
    fields.Read("sizeOverLife", sizeOverLife);
    fields.Read("colorOverLife", colorOverLife);
    fields.Read("blend", blend);
    fields.Read("clock", clock);
    // `Draw` divides the age by the lifetime, and any value between these two may be drawn.
    if (lifetime.x <= 0 || lifetime.y <= 0) fields.Fail("particles need a lifetime above 0");
}

void ParticleEmitter::Emit(Vec2 position, int count) {
    if (!IsLive()) return;
    const auto draw = [this](Vec2 range) { return Lerp(range.x, range.y, chance.Range(0.f, 1.f)); };
    for (int i = 0; i < count; ++i) {
        // Each has its own slice of the spread, so that a burst does not come out lopsided.
        const float side = draw(Vec2(i, i + 1)) / static_cast<float>(count) - 0.5f;
        // With a count of 4 and a spread of 360, the first particle heads between -180 and -90
        // degrees from the object's rotation, the next between -90 and 0.
        particles.push_back({position, GetObject().Rotation() + side * spread, draw(lifetime), draw(speed), draw(spin),
                             draw(startSize)});
    }
}

void ParticleEmitter::OnLateFrame() {
    const float step = FrameTime(clock);
    for (Particle& particle : particles) particle.age += step;
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    // Carries the fraction over: a rate of 90 at 60 frames a second owes 1.5, so frames emit 1 and
    // 2 by turns.
    owed += rate * step;
    const int due = static_cast<int>(owed);
    owed -= static_cast<float>(due);
    // The exchange clears the flag, so a burst comes once per activation.
    Emit(GetObject().Position(), due + (std::exchange(isBurstDue, false) ? burst : 0));
}

void ParticleEmitter::Draw(Painter& painter) const {
    if (!sprite) return;
    // Must be read before the loop, which overwrites the brush's transform.
    const float unit = painter.ArtScale() * Length(painter.brush.transform.xAxis);
    const Rect area = Rect::Around({}, sprite->size);
    painter.brush.blend = blend;
    for (const Particle& particle : particles) {
        const float life = particle.age / particle.lifetime;
        // Distance under a speed that decays by `exp(-drag * age)`. It approaches `speed / drag`:
        // speed 100 with drag 2 never gets beyond 50. Without drag it is plain speed times age.
        const float flown = particle.speed * (drag > 0 ? -std::expm1(-drag * particle.age) / drag : particle.age);
        const float width = particle.size * sizeOverLife.At(life, 1);
        if (width <= 0) continue;
        // Replaces the object's transform and keeps only its scale, through `unit`, so particles
        // in flight ignore later moves and turns. Dividing by the sprite's width makes `size` the
        // drawn width.
        painter.brush.transform =
            Transform::From(particle.origin + Facing(particle.heading) * flown * unit,
                            particle.heading + particle.spin * particle.age, Vec2{unit * width / sprite->size.x});
        painter.DrawSprite(sprite, area, colorOverLife.At(life));
    }
}

}  // namespace engine
