/*
 * Tweens that draw attention to objects and labels. Pulse and RestOrPulse first clear the object's
 * tweens through StopPulse, so they also end unrelated ones on the same object.
 */
#include "core/widgets/Motions.h"

#include "core/util/Saturating.h"
#include "engine/ui/Text.h"

namespace game {

Tween Pulse(Object& object, float scale, float seconds) {
    StopPulse(object);
    return Tween::Scale(object, scale, seconds).Loops(Tween::kForever, Loop::Yoyo).Unscaled();
}

void StopPulse(Object& object) {
    Tween::KillAll(object);
    object.SetScale(1);
}

void RestOrPulse(Object& object, bool isPulsing, float rest, float peak, float seconds) {
    StopPulse(object);
    if (isPulsing) Pulse(object, peak, seconds);
    // Comes last because both StopPulse and Pulse put the scale back to 1.
    object.SetScale(rest);
}

Tween CountUpToDouble(Text& label, int amount, float seconds, std::string prefix) {
    Tween::KillAll(label);
    const auto show = [&label, prefix = std::move(prefix)](int value) { label.text = prefix + std::to_string(value); };
    return Tween::Count(amount, SaturatingMultiply(amount, 2), seconds, {&label, show}).Unscaled();
}

Routine TickUpToDouble(Ref<Text> label, int amount) {
    const int target = SaturatingMultiply(amount, 2);
    // An amount of 95 steps by 9: ten ticks reach 185, and the eleventh is held to 190. Below 10
    // the step would be 0 and the loop would never end, hence the minimum. For zero or less, the
    // loop doesn't run.
    const int step = std::max(1, amount / 10);
    for (int shown = amount; shown < target;) {
        shown = std::min(target, SaturatingAdd(shown, step));
        label->text = std::to_string(shown);
        Tween::Scale(label->GetObject(), 1.1f, 0.01f).Then(Tween::Scale(label->GetObject(), 1, 0.01f));
        co_await Seconds(0.02f);
    }
}

}  // namespace game
