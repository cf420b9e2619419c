#include "core/Prelude.h"

namespace game {

/// Marks an object as an opponent, and gives it no behaviour.
class Enemy : public Component {};

REGISTER_COMPONENT(Enemy);

}  // namespace game
