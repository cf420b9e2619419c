/*
 * Moves a coin piece to the player after a short wait, and deactivates it on contact or when its
 * target is gone.
 */
#include "gameplay/pickups/ItemDiamond.h"

#include "core/app/Constants.h"
#include "engine/scene/Scene.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/scene/GamePlayController.h"

namespace game {

REGISTER_COMPONENT(ItemDiamond);

void ItemDiamond::SetItem(bool isFlying, bool inTutorial) {
    isTutorial = inTutorial;
    if (!isFlying) return;
    // A second call restarts the wait, so two take-offs never run side by side.
    StopAllRoutines();
    StartRoutine(TakeOff());
}

void ItemDiamond::OnFrame() {
    constexpr float kSpeed = 20;
    if (!isMoveToPlayer) return;
    if (target) {
        GetObject().SetPosition(MoveTowards(GetObject().Position(), target->Position(), kSpeed * Time::Delta()));
    } else {
        SetActive(false);
    }
}

void ItemDiamond::OnContactStay(Object& other) {
    // Contact before take-off is ignored, so a piece lying against the player is not taken early.
    if (isMoveToPlayer && other.tag == Constants::PlayerTag) SetActive(false);
}

void ItemDiamond::OnDeactivate() {
    // Pooled copies are used again, so neither the flight nor a scatter tween may carry over.
    isMoveToPlayer = false;
    Tween::KillAll(GetObject());
}

Routine ItemDiamond::TakeOff() {
    isMoveToPlayer = false;
    co_await Seconds(0.3f);
    target = isTutorial ? Scene::Instance().FindByTag(Constants::PlayerTag)
                        : &GamePlayController::Instance()->playerController->GetObject();
    isMoveToPlayer = true;
}

}  // namespace game
