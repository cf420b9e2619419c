/*
 * Both stages of this boss fire through `Volley`, which starts a series of two fans on each gun
 * and returns at once. The routines here only time the gaps, while the guns run their own routines
 * and report through `isShooting`.
 */
#include "core/audio/MusicManager.h"
#include "gameplay/bosses/Boss.h"
#include "gameplay/bosses/BossGun.h"

namespace game {
namespace {

/// Fires a wide fan and then a narrow one from each of two guns.
class Boss2 : public Boss {
public:
    Boss2() : Boss(1) {}

private:
    static constexpr float SPEED_SHOOT_IDLE = 3;
    static constexpr float SPEED_ATK = 2;
    static constexpr float DELTA_TIME_SHOOTING_TURN = 0.5f;

    void Bind(Fields& fields) override {
        Boss::Bind(fields);
        fields.Link("gun1", gun1);
        fields.Link("gun2", gun2);
    }

    void RunAway() override {
        // The base class stops the boss's routines but knows nothing of those in the guns, which
        // would fire their second fan during the flight.
        gun1->StopShootWithTurn();
        gun2->StopShootWithTurn();
        Boss::RunAway();
    }

    Routine ShootRandom() override {
        while (curState == EnemyState::Idle) {
            Volley();
            co_await Seconds(DELTA_TIME_SHOOTING_TURN);
            PlayIdle();
            // Together with the wait above, volleys begin 3.5 seconds apart at first and 1.7
            // seconds apart at a `speedAct` of 2.5.
            co_await Seconds(SPEED_SHOOT_IDLE / speedAct);
        }
    }

    Routine AttackPlayer() override {
        co_await Seconds(kAimSeconds);
        // The first volley is fired even if the player slipped away while he aimed.
        do {
            Volley();
            co_await Seconds(DELTA_TIME_SHOOTING_TURN);
            PlayIdle();
            co_await Seconds(SPEED_ATK / speedAct);
            // A series keeps its gun busy for two turns of half a second. No new one may start
            // before that, or two would set the same muzzles.
            co_await Until([this] { return !gun1->isShooting && !gun2->isShooting; });
        } while (CheckHitPlayer());
        UpdateNewBossStage(EnemyState::Idle);
    }

    void Volley() {
        // Fans of 60 and then 30 to either side. Only this gun reports its shots, so animation and
        // sound play once for the pair.
        gun1->ShootWithTurn(2, 60, 30, DELTA_TIME_SHOOTING_TURN, {this, &Boss2::ShowShot});
        gun2->ShootWithTurn(2, 60, 30, DELTA_TIME_SHOOTING_TURN);
    }

    void ShowShot() {
        PlayAttack();
        PlaySfx(&MusicManager::sfxBigExplore);
    }

    Ref<BossGun> gun1;
    Ref<BossGun> gun2;
};

}  // namespace

REGISTER_COMPONENT(Boss2);

}  // namespace game
