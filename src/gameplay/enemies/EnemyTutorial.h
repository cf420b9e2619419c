#pragma once

#include "core/Prelude.h"
#include "engine/animation/Animator.h"

namespace game {

/// A guard of the tutorial, which does nothing by itself.
class EnemyTutorial : public Component {
public:
    void Bind(Fields& fields) override;

    /// Its legs.
    Ref<Animator> anim;
};

}  // namespace game
