/*
 * Frees a hostage once the player has stayed within reach for long enough, or at once when the
 * player respawns close by. OnFrame either lets the timer grow or resets it, so time from broken
 * visits does not add up. Both ways end in WasRescued, whose flag stops the frame work and lets
 * the Rescue routine start a single time.
 */
#include "gameplay/hostages/HostageController.h"

#include "core/audio/MusicManager.h"
#include "core/data/DataManager.h"
#include "core/events/EventDispatcher.h"
#include "engine/animation/Skeleton.h"
#include "engine/effects/Line.h"
#include "engine/ui/Image.h"
#include "gameplay/display/GameUI.h"
#include "gameplay/pickups/GamePool.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/scene/GamePlayController.h"

namespace game {

REGISTER_COMPONENT(HostageController);

void HostageController::PointAtNextHostage() {
    if (DataManager::CurrentLevelRescue() != 1) return;
    const GamePlayController& controller = *GamePlayController::Instance();
    // The hand is hidden before the list is checked, so none is left pointing once the last
    // hostage is free.
    controller.gameScene->DisableHandTut();
    if (controller.listHostages.empty()) return;
    controller.gameScene->ShowHandTut(controller.listHostages.front()->Position() - Vec2{0, 0.5f});
}

void HostageController::Bind(Fields& fields) {
    fields.Require("ID_Hostage", ID_Hostage);
    fields.Read("radiusRescue", radiusRescue);
    fields.Read("timeRescue", timeRescue);
    fields.Link("dragonCtr", dragonCtr);
    fields.Link("circleImg", circleImg);
    fields.Link("lineRenderer", lineRenderer);
    fields.Link("helpTxt", helpTxt);
}

void HostageController::Init() {
    RegisterListener(EventID::PLAYER_RESPAWN, {this, &HostageController::OnPlayerRespawn});
    helpTxt->SetActive(true);
}

void HostageController::WasRescued() {
    if (std::exchange(isResuceDone, true)) return;
    StartRoutine(Rescue());
}

void HostageController::CreateItemDiamonds(int num) const { GamePool::Instance()->BurstCoins(Position(), num); }

void HostageController::OnFrame() {
    if (isResuceDone) return;
    const Ref<PlayerController> player = GamePlayController::Instance()->playerController;
    if (player && !player->isDie && Distance(Position(), player->Position()) <= radiusRescue) {
        Rescueding(player->Position());
    } else {
        CancelRescue();
    }
}

void HostageController::Rescueding(Vec2 posPlayer) {
    lineRenderer->points = {Position(), posPlayer};
    GamePlayController::Instance()->gameScene->DisableHandTut();
    // The ring shows the share of the time served: with the default 1.55 seconds, it is half full
    // after 0.775.
    circleImg->fill = timerResuce / timeRescue;
    timerResuce += Time::Delta();
    if (timerResuce >= timeRescue) WasRescued();
}

void HostageController::CancelRescue() {
    timerResuce = 0;
    circleImg->fill = 0;
    lineRenderer->points.clear();
}

void HostageController::OnPlayerRespawn() {
    // Wider than the default rescue radius of 1.5, and no waiting is needed within it.
    constexpr float kReviveRadius = 2;
    const Vec2 posPlayer = GamePlayController::Instance()->playerController->Position();
    if (Distance(Position(), posPlayer) <= kReviveRadius) WasRescued();
}

Routine HostageController::Rescue() {
    // OnFrame does nothing from now on, so the ring and the line must be cleared here.
    CancelRescue();
    GamePool::Instance()->GetPooledObject(GamePool::Instance()->effectDie, Position(), GetObject().Rotation());
    // Must come before PointAtNextHostage, which takes the front of this list and could otherwise
    // point at the hostage just freed.
    std::erase(GamePlayController::Instance()->listHostages, Ref<HostageController>{this});
    PointAtNextHostage();
    helpTxt->SetActive(false);
    PushEventRescue();
    PlaySfx(&MusicManager::sfxEnemyDie);
    dragonCtr->Play("2_Jump", 1);
    // Leaves the jump a second to be seen; the reward has already been given by then.
    co_await Seconds(1);
    SetActive(false);
}

void HostageController::PushEventRescue() const {
    GamePlayController::Instance()->CallRescueHostage(Position());
    GamePlayController::Instance()->RewardRescueHostage(ID_Hostage);
}

}  // namespace game
