/*
 * Once set up, he thinks each frame and then ages his route's search area.
 */
#include "gameplay/enemies/Enemy01.h"

namespace game {

REGISTER_COMPONENT(Enemy01);

void Enemy01::Bind(Fields& fields) {
    EnemyController::Bind(fields);
    LinkGuardParts(fields);
}

void Enemy01::OnFrame() {
    if (!isInited) return;
    Think();
    route.AgeSearchArea(Time::Delta());
}

}  // namespace game
