/*
 * Emits one particle at each current touch in a frame where a pointer goes down.
 */
#include "core/widgets/TouchEffect.h"

#include "engine/effects/ParticleEmitter.h"
#include "engine/input/Input.h"

namespace game {

REGISTER_COMPONENT(TouchEffect);

void TouchEffect::Show(bool isActive) {
    if (instance) instance->touchEffect->SetActive(isActive);
}

void TouchEffect::Bind(Fields& fields) { fields.Link("touchEffect", touchEffect); }

void TouchEffect::OnFrame() {
    const Input& input = Input::Instance();
    // Nothing is emitted while time is stopped, so a paused game shows no ripples.
    if (!input.AnyPointerDown() || Time::Scale() <= 0) return;
    for (const Vec2& touch : input.Touches()) touchEffect->Emit(touch, 1);
}

}  // namespace game
