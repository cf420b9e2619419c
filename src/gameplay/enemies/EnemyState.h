#pragma once

namespace game {

/// Guards use the first four. The others are stages of the bosses and gaits of `CharacterAniCtr`.
enum class EnemyState { Wander, Chase, Attack, Die, Run, Idle, None };

}  // namespace game
