/*
 * Turns the player's contacts into attacks, shield bounces and pickups. Enemies and bosses are
 * struck just while the player is charging. A bounce stops the agent and starts a brief push
 * routine, which writes the body's velocity itself; one push at a time may run.
 */
#include <array>

#include "core/app/Constants.h"
#include "core/audio/MusicManager.h"
#include "gameplay/bosses/Boss.h"
#include "gameplay/pickups/DropItem.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/scene/GamePlayController.h"
#include "rewards/effects/MoneyEffectController.h"

namespace game {
namespace {

constexpr std::array kKillSounds{&MusicManager::sfxAtk1, &MusicManager::sfxAtk2, &MusicManager::sfxAtk3};
constexpr float kShieldForce = 0.05f;

}  // namespace

void PlayerController::OnContactEnter(Object& other) {
    if (other.tag == Constants::EnemyTag || other.tag == Constants::BossTag) {
        if (IsCharging()) Attack(other);
    } else if (other.tag == Constants::ShieldTag) {
        BounceOffShield(GetObject().Up());
    } else if (other.tag == Constants::DropItemTag) {
        if (const Ref<DropItem> item = other.Get<DropItem>()) Collect(*item);
    }
}

// Catches a guard who was already touching the player when the charge began. Bosses are left out,
// so a lasting contact does not hit them again and again.
void PlayerController::OnContactStay(Object& other) {
    if (other.tag == Constants::ShieldTag) {
        BounceOffShield(-GetObject().Up());
    } else if (other.tag == Constants::EnemyTag && IsCharging()) {
        EnemyController& guard = *other.Get<EnemyController>();
        // A killed guard may still be in contact, and must not be killed twice.
        if (guard.curState != EnemyState::Die) TryKill(guard);
    }
}

void PlayerController::Attack(Object& opponent) {
    if (const Ref<Boss> boss = opponent.Get<Boss>()) {
        ChangeAnim(PlayerState::atk);
        boss->GetHit(1);
    } else if (!TryKill(*opponent.Get<EnemyController>())) {
        return;
    }
    PlaySfx(Random::Pick(kKillSounds));
}

bool PlayerController::TryKill(EnemyController& guard) {
    const Vec2 toGuard = guard.Position() - Position();
    // The angle is measured from the player's own facing: a guard 60 degrees off it can be killed,
    // while one at 90 or more cannot.
    if (guard.isKillOnlyFont && AngleBetween(toGuard, GetObject().Up()) >= 90) return false;

    ChangeAnim(PlayerState::atk);
    guard.WasKilled();
    return true;
}

void PlayerController::Collect(DropItem& item) {
    item.Hide();
    controller->AddItemPlayerEat(item.ItemName(), 1);
    MoneyEffectController::Instance()->SpawnEffect_FlyUp(item.GetObject().Position(), item.ItemName(), 1);
    PlaySfx(&MusicManager::sfxEatItem);
}

void PlayerController::BounceOffShield(Vec2 dir) {
    Log::Debug("================= Shield");
    agent->Stop();
    AddForce(dir, kShieldForce);
}

void PlayerController::AddForce(Vec2 dir, float forceAmount) {
    // An older push would go on writing the velocity too.
    push.Stop();
    push = StartRoutine(FakeAddForceMotion(dir, forceAmount));
}

Routine PlayerController::FakeAddForceMotion(Vec2 dir, float forceAmount) {
    // Starting at 0.01 avoids dividing by zero. With a force of 0.05 the speed begins at five
    // times dir, falls to twice at 0.025, and the push ends at 0.05.
    for (float i = 0.01f; i < forceAmount; i += Time::Delta()) {
        body->velocity = dir * (forceAmount / i);
        co_await NextFrame();
    }
    body->velocity = {};
}

void PlayerController::StopPush() {
    push.Stop();
    // A routine stopped midway never reaches its own reset, so the velocity is cleared here.
    body->velocity = {};
}

}  // namespace game
