#include "gameplay/enemies/Enemy01.h"

namespace game {

/// The slow guard, who does not follow a player whom he has lost.
class Enemy02 : public Enemy01 {
protected:
    void InitInfo() override {
        defaultSpeed = 0.35f;
        timeTrackPlayer = 0;
        Enemy01::InitInfo();
    }
};

REGISTER_COMPONENT(Enemy02);

}  // namespace game
