#pragma once

#include "core/Prelude.h"

namespace game {

/// A pooled bomb of the third boss. It marks the ground where it will land.
class Boom : public Component {
public:
    static constexpr float range = 0.477f;

    void Bind(Fields& fields) override;

    void SetDelayBoom(float delay) { StartRoutine(DoBoom(delay)); }
    bool IsFalling() const { return IsActive() && imgRange->IsActive(); }

protected:
    void OnActivate() override { ShowExplosion(false); }

private:
    Routine DoBoom(float delay);
    void ShowExplosion(bool isShown) const;

    Ref<Object> exploreEff;
    Ref<Object> imgRange;
};

}  // namespace game
