/*
 * Reads a patrol point's settings; `canMove` is not among them, since guards change it as they
 * walk.
 */
#include "gameplay/enemies/PointEnemy.h"

namespace game {

REGISTER_COMPONENT(PointEnemy);

void PointEnemy::Bind(Fields& fields) {
    fields.Read("typePoint", _typePoint);
    fields.Read("fromAngle", fromAngle);
    fields.Read("toAngle", toAngle);
    fields.Read("count", count);
}

}  // namespace game
