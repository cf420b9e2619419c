/*
 * Advances the tweens once per frame. TweenState::Advance turns the frame's time into a place in
 * the sequence, Seek finds the step there and Show applies its eased progress. Tweens that have
 * ended are erased only after the loop.
 */
#include "engine/tween/Tweener.h"

#include "engine/base/Fault.h"

namespace engine {

void TweenState::Advance() {
    double passed = FrameTime(clock) * timeScale;
    if (paused || passed <= 0) return;
    const double waited = std::min(delay, passed);
    delay -= waited;
    passed -= waited;
    if (passed <= 0) return;

    double length = 0;
    for (const Step& step : steps) length += step.seconds;
    const auto seek = [&](double time) { Seek(loop == Loop::Yoyo && loopsDone % 2 == 1 ? length - time : time); };

    elapsed += passed;
    bool complete = false;
    if (elapsed > length - kTimeSlack) {
        // Shows the exact end before wrapping. With a length of 1, an elapsed time of 1.05 leaves
        // 0.05 for the next loop.
        seek(length);
        complete = ++loopsDone == loops;
        elapsed = std::clamp(elapsed - length, 0.0, length);
    }
    if (!complete) seek(elapsed);

    if (!killed) onUpdate();
    // onUpdate may have killed the tween, and then it does not complete.
    if (complete && !std::exchange(killed, true)) onComplete();
}

// Shows each step that it leaves, so one that is crossed within a single frame still reaches its
// end value.
void TweenState::Seek(double time) {
    while (current > 0 && time < currentStart) {
        Show(steps[current], time);
        currentStart -= steps[--current].seconds;
    }
    while (current + 1 < steps.size() && time >= currentStart + steps[current].seconds) {
        Show(steps[current], time);
        currentStart += steps[current++].seconds;
    }
    Show(steps[current], time);
}

void TweenState::Show(Step& step, double time) {
    if (killed || !step.target.IsAlive()) return;
    if (!step.apply) step.apply = step.starter();
    step.apply(step.seconds > 0 ? Eased(step.ease, static_cast<float>((time - currentStart) / step.seconds)) : 1);
}

TweenState& Tweener::Add() { return *tweens.emplace_back(std::make_unique<TweenState>()); }

void Tweener::KillAll(Lifetime target) {
    for (const auto& tween : tweens) {
        // A sequence belongs to the target of its first step.
        if (!tween->killed && tween->steps.front().target == target) tween->killed = true;
    }
}

void Tweener::Advance() {
    // By index, because a callback may add tweens; those start with the next frame.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
        if (TweenState& tween = *tweens[i]; tween.IsAlive()) Contain([&] { tween.Advance(); });
    }
    std::erase_if(tweens, [](const auto& tween) { return !tween->IsAlive(); });
}

}  // namespace engine
