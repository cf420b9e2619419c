#pragma once

#include "gameplay/enemies/Enemy01.h"

namespace game {

class DogEnemy;

/// A guard with a dog, which he sets on the player when he sees one, starts a chase or dies.
class EnemyGunDog : public Enemy01 {
public:
    void Bind(Fields& fields) override;
    void WasKilled() override;

    /// The place beside him that the dog keeps to.
    Ref<Object> posDogFollow;

protected:
    void HandleDetectPlayer() override;
    void ChaseMoreHandle() override;

private:
    void SendDog() const;

    Ref<DogEnemy> dog;
};

}  // namespace game
