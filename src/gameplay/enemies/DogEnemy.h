#pragma once

#include "engine/animation/Skeleton.h"
#include "engine/audio/AudioSource.h"
#include "gameplay/enemies/EnemyController.h"

namespace game {

class EnemyGunDog;

/// A dog neither patrols nor listens. It keeps to its owner until it is sent, or the player comes within its reach,
/// and from then on it hunts the player for as long as it lives.
class DogEnemy : public EnemyController {
public:
    enum class StateDog { FollowBoss, ChasePlayer, AttackPlayer, None = 4 };

    void Bind(Fields& fields) override;

    void Init(int xDame) override;
    void MoveRandom() override {}
    Routine ListenEnemyDie(Vec2) override { co_return; }
    Routine ListenDetectPlayer(Vec2, Vec2) override { co_return; }
    void ListenPlayerDie() override {}

    void ChangeStateDog(StateDog state);
    /// A chase of its owner's sends a dog that is still at heel. Nothing calls it back.
    void ChangeSpeedMoveDog(bool isChase);

    StateDog stateDog = StateDog::FollowBoss;

protected:
    void OnFrame() override;
    bool CheckHitPlayer() const override { return IsPlayerNear(Position(), radiusAttack); }
    Routine DetectPlayer() override;
    void StopMove() override { agent->Stop(); }

private:
    static constexpr float kBiteSeconds = 0.2f;

    void FollowBoss();
    void ChasePlayer();
    void AttackPlayer();
    void Bite();
    void SniffForPlayer();
    /// Leaves a clip that is already showing alone.
    void PlayAnimDog(std::string_view clip, bool isLoop) const;

    Ref<EnemyGunDog> boss;
    Ref<Skeleton> dragonCtr;
    Ref<AudioSource> audioDog;
    float radiusAttack = 0.5f;
    /// Since the last bite, counting only while it attacks.
    float timeDelayShot = kBiteSeconds;
};

}  // namespace game
