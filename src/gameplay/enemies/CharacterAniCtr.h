#pragma once

#include "core/Prelude.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"
#include "gameplay/enemies/EnemyState.h"

namespace game {

/// A guard's look: the clips of its body, its legs, and a sway of its own object while it moves.
class CharacterAniCtr : public Component {
public:
    void Bind(Fields& fields) override;

    /// `baseSpeed` is the owner's patrol speed.
    void Init(float baseSpeed) { mulDis = baseSpeed / _baseSpeedAgent; }
    /// Sets the pace of the legs and the sway.
    void UpdateMoveSpeedAgent(float speed);
    /// Holds the legs still for a while.
    void Brake(float time) { StartRoutine(Braking(time)); }

    /// Plays "atk", with `atkId` appended unless that is negative.
    void SwitchAttacking(int loop, int atkId, bool isMove);
    void SwitchIdle();
    void SwitchWander();
    void SwitchChasing();

protected:
    void OnBegin() override;
    void OnFrame() override;

private:
    /// The speed at which the clips play at their natural rate.
    static constexpr float _baseSpeedAgent = 0.7f;

    Routine Braking(float time);
    void SetBodyMotion(bool isMotion) const;
    void Switch(EnemyState gait, std::string_view clip, int loop, float timeScale, bool isMove);

    Ref<Skeleton> dragonCtr;
    Ref<Animator> footAniCtr;
    Vec2 prevPos;
    bool _isBraked = false;
    EnemyState curState = EnemyState::Chase;
    float mulDis = 0;
    float curSpeedAgent = 0;
    Tween seqBodyMotion;
};

}  // namespace game
