/*
 * Registers the tutorial guard and links its animator, nothing more.
 */
#include "gameplay/enemies/EnemyTutorial.h"

namespace game {

REGISTER_COMPONENT(EnemyTutorial);

void EnemyTutorial::Bind(Fields& fields) { fields.Link("anim", anim); }

}  // namespace game
