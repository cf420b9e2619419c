/*
 * One routine, `Fire`, serves both stages of this boss: it repeats a volley for as long as
 * `curState` is the stage it was started for. The base class starts it through `ShootRandom` or
 * `AttackPlayer`.
 */
#include "core/audio/MusicManager.h"
#include "gameplay/bosses/Boss.h"
#include "gameplay/bosses/BossGun.h"

namespace game {
namespace {

/// Fires fans of three bullets from one cannon.
class Boss1 : public Boss {
public:
    Boss1() : Boss(0) {}

private:
    static constexpr float SPEED_ATK = 2;
    static constexpr float kFlashSeconds = 0.1f;

    void Bind(Fields& fields) override {
        Boss::Bind(fields);
        fields.Link("gun1", gun1);
    }

    void Init(int xDame) override {
        Boss::Init(xDame);
        gun1->SetAngleBullet(30);
    }

    Routine ShootRandom() override { return Fire(EnemyState::Idle); }
    Routine AttackPlayer() override { return Fire(EnemyState::Attack); }

    Routine Fire(EnemyState stage) {
        // Gives the player a moment between being seen and the first volley.
        if (stage == EnemyState::Attack) co_await Seconds(kAimSeconds);
        while (curState == stage) {
            PlayAttack();
            gun1->Shoot();
            PlaySfx(&MusicManager::sfxBigExplore);
            co_await Seconds(kFlashSeconds);
            PlayIdle();
            // The flash is part of the interval, so volleys are 2 seconds apart at first and 0.8
            // seconds apart at a `speedAct` of 2.5.
            co_await Seconds(SPEED_ATK / speedAct - kFlashSeconds);
            // Checked after each volley: a player who has left the light sends him back to
            // sweeping, and the loop ends with the stage.
            if (stage == EnemyState::Attack && !CheckHitPlayer()) UpdateNewBossStage(EnemyState::Idle);
        }
    }

    Ref<BossGun> gun1;
};

}  // namespace

REGISTER_COMPONENT(Boss1);

}  // namespace game
