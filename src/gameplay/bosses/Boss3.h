#pragma once

#include "gameplay/bosses/Boss.h"

namespace game {

/// Has no gun. For as long as he has not seen the player, he shells the level's patrol points.
class Boss3 : public Boss {
public:
    static constexpr std::size_t kBombsPerSalvo = 5;

    Boss3() : Boss(2) {}

private:
    static constexpr float TIME_IDLE = 3;

    Routine ShootRandom() override;
    /// Up to `count` of the points that no guard has reserved, at random.
    PatrolRoute::Points FindPointAroundPLayer(std::size_t count) const;
};

}  // namespace game
