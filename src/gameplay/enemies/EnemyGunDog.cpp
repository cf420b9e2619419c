/*
 * Sends the dog after the player by extending the hooks a guard calls on a sighting, a chase and
 * its death.
 */
#include "gameplay/enemies/EnemyGunDog.h"

#include "gameplay/enemies/DogEnemy.h"

namespace game {

REGISTER_COMPONENT(EnemyGunDog);

void EnemyGunDog::Bind(Fields& fields) {
    Enemy01::Bind(fields);
    fields.Link("dog", dog);
    fields.Link("posDogFollow", posDogFollow);
}

void EnemyGunDog::WasKilled() {
    Enemy01::WasKilled();
    SendDog();
}

void EnemyGunDog::HandleDetectPlayer() {
    // `DetectPlayer` calls this after a pause, in which the flag may have been cleared.
    if (isEnemyDetect) SendDog();
}

void EnemyGunDog::ChaseMoreHandle() { dog->ChangeSpeedMoveDog(true); }

void EnemyGunDog::SendDog() const {
    if (dog->IsActive()) dog->ChangeStateDog(DogEnemy::StateDog::ChasePlayer);
}

}  // namespace game
