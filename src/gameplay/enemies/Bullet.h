#pragma once

#include "core/Prelude.h"

namespace game {

/// A pooled shot of a guard or a boss. It flies straight until it meets the player, a wall or the level's limits.
class Bullet : public Component {
public:
    static constexpr float kKeepSpeed = -1;

    /// It flies `dir` times `newSpeed` a second, so a longer `dir` is faster. Only a positive speed replaces the last.
    void SetBulletState(Vec2 dir, float _dam, float newSpeed);
    Vec2 Velocity() const { return dirBullet * speed; }

protected:
    void OnFrame() override;
    void OnContactEnter(Object& other) override;

private:
    float dam = 1;
    float speed = 15;
    Vec2 dirBullet;
};

}  // namespace game
