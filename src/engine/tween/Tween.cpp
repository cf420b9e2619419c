/*
 * Creates tweens and lets a handle change them. Each factory passes Start a starter, which runs
 * when its step's turn comes, reads the value to start from and returns the function that applies
 * eased progress. Start puts the step into a new TweenState that the Tweener owns and advances,
 * and the handle's other methods write to that state.
 */
#include "engine/tween/Tween.h"

#include "engine/render/CanvasGroup.h"
#include "engine/render/Visual.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tweener.h"

namespace engine {

Tween Tween::Move(Object& object, Vec2 to, float seconds) {
    // The functions can hold a bare reference to the object, because TweenState::Show checks that
    // the target is alive before it calls them.
    return Start(object.Life(), seconds, [&object, to] {
        return [&object, to, from = object.Position()](float t) { object.SetPosition(Lerp(from, to, t)); };
    });
}

Tween Tween::MoveBy(Object& object, Vec2 offset, float seconds) {
    return Start(object.Life(), seconds, [&object, offset] {
        return [&object, offset, from = object.Position()](float t) { object.SetPosition(from + offset * t); };
    });
}

Tween Tween::MoveLocal(Object& object, Vec2 to, float seconds) {
    return Start(object.Life(), seconds, [&object, to] {
        return [&object, to, from = object.LocalPosition()](float t) { object.SetLocalPosition(Lerp(from, to, t)); };
    });
}

Tween Tween::Rotate(Object& object, float to, float seconds) {
    return Start(object.Life(), seconds, [&object, to] {
        const float turn = DeltaAngle(object.Rotation(), to);
        // Counting back from the goal makes the last value exactly `to`. From 350 to 10 the turn
        // is 20, so it runs from -10, the same angle as 350, up to 10.
        return [&object, to, turn](float t) { object.SetRotation(to - turn * (1 - t)); };
    });
}

Tween Tween::RotateLocal(Object& object, float to, float seconds) {
    return Start(object.Life(), seconds, [&object, to] {
        const float turn = DeltaAngle(object.LocalRotation(), to);
        return [&object, to, turn](float t) { object.SetLocalRotation(to - turn * (1 - t)); };
    });
}

Tween Tween::RotateBy(Object& object, float degrees, float seconds) {
    return Start(object.Life(), seconds, [&object, degrees] {
        return
            [&object, degrees, from = object.LocalRotation()](float t) { object.SetLocalRotation(from + degrees * t); };
    });
}

Tween Tween::Scale(Object& object, float to, float seconds) {
    return Start(object.Life(), seconds, [&object, to] {
        return [&object, to, from = object.Scale()](float t) { object.SetScale(Lerp(from, Vec2{to}, t)); };
    });
}

Tween Tween::Tint(Visual& visual, Color to, float seconds) {
    return Start(visual.Life(), seconds, [&visual, to] {
        // Writes the whole colour, alpha included, so with a Fade on the same visual the one that
        // is advanced later wins each frame.
        return [&visual, to, from = visual.color](float t) { visual.color = Lerp(from, to, t); };
    });
}

Tween Tween::Fade(Visual& visual, float to, float seconds) { return Field(visual, visual.color.a, to, seconds); }

Tween Tween::Fade(CanvasGroup& group, float to, float seconds) { return Field(group, group.alpha, to, seconds); }

Tween Tween::Field(const Referable& target, float& field, float to, float seconds) {
    // The field must live as long as the target, since only the target's life is checked.
    return Start(target.Life(), seconds,
                 [&field, to] { return [&field, to, from = field](float t) { field = Lerp(from, to, t); }; });
}

Tween Tween::Value(float from, float to, float seconds, const Callback<float>& show) {
    return Start(show.Owner(), seconds, [=] { return [=](float t) { show(Lerp(from, to, t)); }; });
}

Tween Tween::Count(int from, int to, float seconds, const Callback<int>& show) {
    return Start(show.Owner(), seconds, [=] {
        // In double, the difference of two ints cannot overflow and each int is exact, while a
        // float already loses 16777217. The clamp keeps a back ease from showing counts outside
        // the range.
        return
            [=](float t) { show(static_cast<int>(std::round(from + (static_cast<double>(to) - from) * Clamp01(t)))); };
    });
}

Tween Tween::Wait(const Referable& target, float seconds) {
    return Start(target.Life(), seconds, [] { return [](float) {}; });
}

void Tween::KillAll(const Referable& target) { Tweener::Instance().KillAll(target.Life()); }

Tween Tween::With(Ease ease) const {
    // After Then, this is the last step taken over from the other tween, so a step of one's own
    // must be eased before that.
    if (state) state->steps.back().ease = ease;
    return *this;
}

Tween Tween::Unscaled() const {
    if (state) state->clock = Clock::Unscaled;
    return *this;
}

Tween Tween::Delay(float seconds) const {
    if (state) state->delay = seconds;
    return *this;
}

Tween Tween::Loops(int count, Loop kind) const {
    if (state) {
        // The loops done are counted up from 1 and compared with this, so kForever, -1, is not
        // reached.
        state->loops = count;
        state->loop = kind;
    }
    return *this;
}

Tween Tween::Then(Tween next) const {
    if (state && next.state)
        state->steps.insert(state->steps.end(), next.state->steps.begin(), next.state->steps.end());
    // The other tween was already running on its own since its Start. Its steps are copied by now,
    // and without this they would play twice.
    next.Kill();
    return *this;
}

Tween Tween::OnUpdate(const Action& action) const {
    if (state) state->onUpdate = action;
    return *this;
}

Tween Tween::OnComplete(const Action& action) const {
    if (state) state->onComplete = action;
    return *this;
}

bool Tween::IsAlive() const { return state && state->IsAlive(); }

bool Tween::IsPlaying() const { return IsAlive() && !state->paused; }

void Tween::Kill() const {
    // Only marks the state; Tweener::Advance erases it after its loop, so a callback may kill its
    // own tween.
    if (state) state->killed = true;
}

void Tween::Pause() const {
    if (state) state->paused = true;
}

void Tween::Play() const {
    if (state) state->paused = false;
}

void Tween::Rewind() const {
    if (!state) return;
    state->paused = true;
    state->loopsDone = 0;
    state->elapsed = 0;
    // Steps back through the sequence, so that later steps are undone before earlier ones. A delay
    // that has run down is not restored.
    state->Seek(0);
}

void Tween::Restart() const {
    Rewind();
    Play();
}

void Tween::SetTimeScale(float scale) const {
    if (state) state->timeScale = scale;
}

Tween Tween::Start(Lifetime target, float seconds, Starter starter) {
    TweenState& added = Tweener::Instance().Add();
    // A negative time becomes 0, which makes the step jump to its end.
    added.steps.push_back({.target = target, .seconds = std::max(seconds, 0.f), .starter = std::move(starter)});
    Tween tween;
    tween.state = &added;
    return tween;
}

}  // namespace engine
