#pragma once

#include <memory>
#include <vector>

#include "engine/base/Service.h"
#include "engine/base/Time.h"
#include "engine/tween/Tween.h"

namespace engine {

/// A row of steps, and a playhead that moves over them.
struct TweenState : Referable {
    struct Step {
        Lifetime target;
        float seconds = 0;
        Tween::Starter starter;
        Ease ease = Ease::OutQuad;
        std::function<void(float)> apply;
    };

    bool IsAlive() const { return !killed && steps.front().target.IsAlive(); }
    void Advance();
    /// Moves the playhead within one loop, showing the ends of the steps that it passes.
    void Seek(double time);

    std::vector<Step> steps;
    Clock clock = Clock::Scaled;
    float timeScale = 1;
    double delay = 0;
    int loops = 1;
    Loop loop = Loop::Restart;
    Action onUpdate;
    Action onComplete;

    bool paused = false;
    bool killed = false;
    int loopsDone = 0;
    double elapsed = 0;

private:
    void Show(Step& step, double time);

    std::size_t current = 0;
    double currentStart = 0;
};

/// Owns and plays the tweens.
class Tweener : public Service<Tweener> {
public:
    TweenState& Add();
    void KillAll(Lifetime target);
    void Advance();

private:
    std::vector<std::unique_ptr<TweenState>> tweens;
};

}  // namespace engine
