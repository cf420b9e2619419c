#pragma once

#include "core/Prelude.h"

namespace game {

enum class TypePoint { Normal, CheckPoint };

/// A patrol point, which all the guards of a level share. At a checkpoint a guard stops and sweeps its light.
class PointEnemy : public Component {
public:
    void Bind(Fields& fields) override;

    TypePoint _typePoint = TypePoint::Normal;
    /// The ends of the sweep, as rotations in the world.
    int fromAngle = 60;
    int toAngle = -60;
    /// The sweeps after the first.
    int count = 2;
    /// No guard has reserved it.
    bool canMove = true;
};

}  // namespace game
