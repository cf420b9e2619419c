#pragma once

#include <functional>

#include "engine/base/Callback.h"
#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/tween/Ease.h"

namespace engine {

class CanvasGroup;
class Object;
class Visual;
struct TweenState;

enum class Loop { Restart, Yoyo };

/// A value on its way somewhere: `Tween::Scale(panel, 1, 0.5f).With(Ease::OutBack).Unscaled().OnComplete(...)`.
///
/// A tween eases out-quad on scaled time unless told otherwise, and starts from wherever the value stands when its turn
/// comes. It goes on while its target is inactive and ends when that is gone. This class is only a handle: dropping it
/// stops nothing, and on a tween that has ended every call does nothing.
class Tween {
public:
    /// Called when the tween's turn comes; returns what applies the eased progress.
    using Starter = std::function<std::function<void(float)>()>;

    static constexpr int kForever = -1;

    Tween() = default;

    static Tween Move(Object& object, Vec2 to, float seconds);
    static Tween MoveBy(Object& object, Vec2 offset, float seconds);
    static Tween MoveLocal(Object& object, Vec2 to, float seconds);
    /// By the shorter way round.
    static Tween Rotate(Object& object, float to, float seconds);
    static Tween RotateLocal(Object& object, float to, float seconds);
    static Tween RotateBy(Object& object, float degrees, float seconds);
    static Tween Scale(Object& object, float to, float seconds);
    static Tween Tint(Visual& visual, Color to, float seconds);
    static Tween Fade(Visual& visual, float to, float seconds);
    static Tween Fade(CanvasGroup& group, float to, float seconds);

    /// Moves a field of `target`.
    static Tween Field(const Referable& target, float& field, float to, float seconds);

    /// Hands every step to `show`, whose owner is the target.
    static Tween Value(float from, float to, float seconds, const Callback<float>& show);
    /// The same in whole numbers, exact however large they are.
    static Tween Count(int from, int to, float seconds, const Callback<int>& show);

    /// Changes nothing; it is there to be continued or to complete.
    static Tween Wait(const Referable& target, float seconds);

    /// Ends the target's tweens where they stand, without completing them.
    static void KillAll(const Referable& target);

    /// Eases the step that was added last.
    Tween With(Ease ease) const;
    Tween Unscaled() const;
    /// Waits once, before the first loop.
    Tween Delay(float seconds) const;
    Tween Loops(int count, Loop kind = Loop::Restart) const;
    /// Makes a sequence: takes over the steps of `next`, whose other settings are dropped.
    Tween Then(Tween next) const;
    Tween OnUpdate(const Action& action) const;
    Tween OnComplete(const Action& action) const;

    template <class T, class Function>
    Tween OnUpdate(T* owner, Function function) const {
        return OnUpdate({owner, std::move(function)});
    }

    template <class T, class Function>
    Tween OnComplete(T* owner, Function function) const {
        return OnComplete({owner, std::move(function)});
    }

    bool IsAlive() const;
    bool IsPlaying() const;
    void Kill() const;
    void Pause() const;
    void Play() const;
    /// Puts the values back to the start, and pauses.
    void Rewind() const;
    void Restart() const;
    void SetTimeScale(float scale) const;

private:
    static Tween Start(Lifetime target, float seconds, Starter starter);

    Ref<TweenState> state;
};

}  // namespace engine
