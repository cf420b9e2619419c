#pragma once

#include "core/Prelude.h"

namespace game {

class Level;

/// A shot of the drone. It flies through walls, and goes back to its pool on a hit or with the end of its level.
class DroneBullet : public Component {
public:
    void Bind(Fields& fields) override;

    /// `dir` is the whole way to the target, so every bullet arrives after the same time.
    void Init(Vec2 dir);

protected:
    void OnFrame() override;
    void OnContactEnter(Object& other) override;

private:
    Ref<Object> body;
    float speed = 15;
    Vec2 dirBullet;
    Ref<Level> level;
};

}  // namespace game
