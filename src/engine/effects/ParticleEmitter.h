#pragma once

#include <vector>

#include "engine/animation/Curve.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/effects/Gradient.h"
#include "engine/render/Sprite.h"
#include "engine/render/Visual.h"
#include "platform/graphics/Renderer.h"

namespace engine {

/// Throws out sprites that fly, spin and fade, and that stay behind when it moves on. Deactivation clears them.
/// It never draws on the game's chance. docs/animation.md lists its attributes.
class ParticleEmitter : public Visual {
public:
    ParticleEmitter();

    void Bind(Fields& fields) override;
    void Draw(Painter& painter) const override;

    /// At a point of the world, or of the canvas if it is on one. Does nothing while it is inactive.
    void Emit(Vec2 position, int count);
    int ParticleCount() const { return static_cast<int>(particles.size()); }

protected:
    void OnActivate() override { isBurstDue = true; }
    void OnLateFrame() override;
    void OnDeactivate() override { particles.clear(); }

private:
    struct Particle {
        Vec2 origin;
        float heading;
        float lifetime;
        float speed;
        float spin;
        float size;
        float age = 0;
    };

    Sprite sprite;
    int burst = 0;
    float rate = 0;
    // Each particle draws its own from x to y.
    Vec2 lifetime{0.5f};
    Vec2 speed;
    Vec2 spin;
    Vec2 startSize{32};
    float spread = 360;
    float drag = 0;
    Curve<float> sizeOverLife;
    Gradient colorOverLife;
    platform::Blend blend = platform::Blend::Normal;
    Clock clock = Clock::Scaled;

    RandomStream chance;
    std::vector<Particle> particles;
    /// The burst waits for the end of the frame, by when a pooled effect has been put in its place.
    bool isBurstDue = false;
    float owed = 0;
};

}  // namespace engine
