// Endless spinning, for templates.

#include "core/Prelude.h"

namespace game {
namespace {

/// Turns about the upright axis like a coin, which on a flat screen is a swing of its width.
class Rotate : public Component {
    static constexpr float kDegreesPerSecond = 100;

    void OnBegin() override { fullScale = GetObject().Scale(); }

    void OnFrame() override {
        angle = std::fmod(angle + Time::Delta() * kDegreesPerSecond, 360.f);
        GetObject().SetScale({fullScale.x * std::cos(Radians(angle)), fullScale.y});
    }

    Vec2 fullScale;
    float angle = 0;
};

/// Turns like a wheel by `speed` degrees a frame, unless time stands still.
class RotateObject : public Component {
    void Bind(Fields& fields) override { fields.Read("speed", speed); }

    void OnFrame() override {
        if (Time::Scale() != 0) GetObject().SetLocalRotation(std::fmod(GetObject().LocalRotation() + speed, 360.f));
    }

    float speed = 1;
};

}  // namespace

REGISTER_COMPONENT(Rotate);
REGISTER_COMPONENT(RotateObject);

}  // namespace game
