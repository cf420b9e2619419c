#pragma once

#include "core/Prelude.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"

namespace game {

/// A dummy guard, which sees nothing and does what the tutorial tells it.
class EnemyTutorial : public Component {
public:
    void Bind(Fields& fields) override;

    Vec2 Position() const { return GetObject().Position(); }
    void WalkTo(Vec2 target, const Action& onArrival);
    void TurnAwayFrom(Vec2 point);

protected:
    void OnCreate() override { GetObject().SetPosition(post->Position()); }

private:
    Ref<Animator> anim;
    Ref<NavAgent> agent;
    /// Where on the map it begins.
    Ref<Object> post;
};

}  // namespace game
