#include "core/Prelude.h"
#include "engine/animation/Skeleton.h"

namespace game {
namespace {

/// The puff that marks a kill. It hands itself back to the pool.
class EffectDie : public Component {
    void Bind(Fields& fields) override { fields.LinkOwn(anim); }
    void OnActivate() override { StartRoutine(StartEffect(3)); }

    Routine StartEffect(float timeEffect) {
        anim->Play("enemy", 1);
        co_await Seconds(timeEffect);
        SetActive(false);
    }

    Ref<Skeleton> anim;
};

}  // namespace

REGISTER_COMPONENT(EffectDie);

}  // namespace game
