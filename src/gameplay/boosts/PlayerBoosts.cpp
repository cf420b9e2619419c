// The part of the player that offers the boosts, starts them and ends them.

#include "core/app/DataContains.h"
#include "core/app/GameController.h"
#include "engine/routine/Timer.h"
#include "gameplay/boosts/DroneController.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/scene/GamePlayController.h"
#include "home/boosts/BoostsData.h"
#include "home/boosts/BootsEnlessBox.h"
#include "home/characters/DataPlayer.h"

namespace game {
namespace {

// Slowed, not stopped: ten seconds spent on the box pass as one second of play.
constexpr float kTimeScaleWhileChoosing = 0.1f;
constexpr int kStealthyLayer = 0;

bool IsEndless() { return GameController::Instance()->gameMode == GameMode::Endless; }

}  // namespace

void PlayerController::BuyItemPlayer() {
    Time::SetScale(kTimeScaleWhileChoosing);
    isLockMovePlayer = true;
    if (!IsEndless()) {
        OfferBoosts(*BoostsBox::Setup());
    } else if (controller->numShowBootEnless < controller->numShowBootEnlessConfig) {
        ++controller->numShowBootEnless;
        ResumePlay(*BootsEnlessBox::SetupBox());
    } else {
        controller->numShowBootEnless = 0;
        OfferBoosts(*BootsEnlessBox::SetupBox());
    }
}

void PlayerController::OfferBoosts(BoostsBox& box) {
    box.Show();
    // Runs when the box is dismissed. `ResumePlay` must come before `StartItem`: it sets the trail
    // and the effect that a speed boost switches on, and brings time back to its normal rate.
    box.backObj->actionDoOff = {this, [this, &box] {
                                    box.PlayGame();
                                    ResumePlay(box);
                                    StartItem();
                                }};
}

void PlayerController::ResumePlay(const BoostsBox& box) {
    trailSpeed = box.trailSpeed;
    effectSpeed = box.effectSpeed;
    Time::SetScale(1);
    // The level creeps on behind the box, so the player may have fallen meanwhile.
    if (!isDie) controller->stateLevel = StateLevel::Playing;
    isLockMovePlayer = false;
}

void PlayerController::StartItem() {
    const BoostsData& boosts = IsEndless() ? *Tables().boostsEnlessData : *GameController::Instance()->boostsData;
    for (const BoostsItem& boost : boosts.lsItem) {
        if (boost.IsUse()) StartBoost(boost);
    }
}

void PlayerController::StartBoost(const BoostsItem& boost) {
    // The lambda borrows `boost` only during this call. The timer itself gets the player and the
    // method that ends the boost, and its handle is kept so that `StopBoostTimers` can cancel it.
    const auto endWith = [&](auto end) { return Timer::Once(static_cast<float>(boost.countdown), {this, end}); };
    switch (boost.type) {
        case TypeItem::Stealthy:
            SetStealthy(true);
            disposableStealthy = endWith(&PlayerController::EndStealthy);
            break;
        case TypeItem::Drone:
            controller->droneController->Init();
            disposableDrone = endWith(&PlayerController::EndDrone);
            break;
        case TypeItem::Crazy:
            // Reckoned from the base speed, not the current one, so a second start does not add
            // up. A base of 4 with a bonus of 0.5 gives 6.
            agent->maxSpeed = speedBase * (1 + boost.bonus);
            ShowSpeed(true);
            disposableCrazy = endWith(&PlayerController::EndCrazy);
            break;
        case TypeItem::Healty:
            infoPlayer->Hp = maxHp;
            // Healing acts at once and needs no timer. Passing `isStealthy` keeps a running
            // stealth visible in the new colour.
            SetColor(Hp(), isStealthy);
            break;
        default: break;
    }
}

void PlayerController::StopAllItem() {
    // The timers go first. One that fired later would call `EndDrone`, and its flight would drag
    // the drone away from the parking place.
    StopBoostTimers();
    EndCrazy();
    EndStealthy();
    controller->droneController->Park();
    controller->boostBox->StopCoolDownItemUI();
    controller->boostEnlessBox->StopCoolDownItemUI();
}

void PlayerController::StopBoostTimers() const {
    for (const RoutineHandle& timer : {disposableCrazy, disposableStealthy, disposableDrone}) timer.Stop();
}

// Sets the base speed whether or not the boost was running, so `StopAllItem` can call it at any
// time.
void PlayerController::EndCrazy() {
    ShowSpeed(false);
    agent->maxSpeed = speedBase;
}

void PlayerController::EndDrone() { controller->droneController->FlyOut(); }

// Flag, layer and colour have to change together. The colour also depends on the health, which is
// why it is worked out anew in both directions.
void PlayerController::SetStealthy(bool value) {
    isStealthy = value;
    GetObject().layer = value ? kStealthyLayer : kLayer;
    SetColor(Hp(), value);
}

void PlayerController::ShowSpeed(bool isShown) const {
    // Either part may be missing from the box that supplied them.
    if (trailSpeed) trailSpeed->SetEnabled(isShown);
    if (effectSpeed) effectSpeed->SetActive(isShown);
}

}  // namespace game
