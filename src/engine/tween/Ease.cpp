/*
 * Computes the easing curves that tweens apply to their progress.
 */
#include "engine/tween/Ease.h"

#include "engine/base/Math.h"

namespace engine {
namespace {

float InBack(float t) {
    constexpr float kOvershoot = 1.70158f;  // Ten per cent.
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// The second half mirrors the first: with power 2, 0.25 gives 0.125 and 0.75 gives 0.875.
float InOutPower(float t, float power) {
    return t < 0.5f ? std::pow(2 * t, power) / 2 : 1 - std::pow(2 - 2 * t, power) / 2;
}

}  // namespace

float Eased(Ease ease, float t) {
    // Makes the ends exact, which the formulas alone do not: OutExpo would give about 0.999 at 1.
    if (t <= 0 || t >= 1) return Clamp01(t);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2 - t);
        case Ease::InOutQuad: return InOutPower(t, 2);
        case Ease::InOutSine: return (1 - std::cos(kPi * t)) / 2;
        case Ease::InOutQuart: return InOutPower(t, 4);
        case Ease::OutExpo: return 1 - std::exp2(-10 * t);
        case Ease::InBack: return InBack(t);
        case Ease::OutBack: return 1 - InBack(1 - t);
    }
    return t;
}

}  // namespace engine
