/*
 * Decides whether a light sees the player. A living player within reach comes first, then the
 * angle to the light's up direction, and last the physics queries for layer and obstacles.
 * IsPlayerNear checks that the controller and its player exist, so it has to run before anything
 * that calls PlayerPosition.
 */
#include "gameplay/enemies/Watcher.h"

#include "core/app/Constants.h"
#include "engine/physics/Physics.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/scene/GamePlayController.h"

namespace game {

void Watcher::Bind(Fields& fields) {
    fields.Link("dynamicLight", dynamicLight);
    fields.Read("yellowLightMat", yellowLightMat);
    fields.Read("redLightMat", redLightMat);
    fields.Read("layerMaskTarget", layerMaskTarget);
    fields.Read("obstacleMask", obstacleMask);
}

void Watcher::SetColorLight(LightColor color) const {
    dynamicLight->material = color == kYellow ? yellowLightMat : redLightMat;
}

PlayerController& Watcher::Player() { return *GamePlayController::Instance()->playerController; }

Vec2 Watcher::PlayerPosition() { return Player().Position(); }

bool Watcher::IsPlayerNear(Vec2 place, float reach) {
    const Ref<GamePlayController> controller = GamePlayController::Instance();
    if (!controller || !controller->playerController) return false;
    return !Player().isDie && Distance(place, PlayerPosition()) <= reach;
}

bool Watcher::IsPlayerInCone(float reach, float margin) const {
    const Vec2 eye = Eye();
    if (!IsPlayerNear(eye, reach)) return false;
    const Vec2 toPlayer = PlayerPosition() - eye;
    // RangeAngle spans the whole cone, so half of it counts on either side: 60 degrees with a
    // margin of 5 accepts a player up to 35 degrees off the axis.
    if (AngleBetween(dynamicLight->GetObject().Up(), toPlayer) > dynamicLight->RangeAngle / 2 + margin) return false;

    const auto isPlayer = [](const Hit& hit) { return hit.object->tag == Constants::PlayerTag; };
    return std::ranges::any_of(Physics::OverlapCircle(eye, reach, layerMaskTarget), isPlayer) &&
           !Physics::Raycast(eye, toPlayer, Length(toPlayer), obstacleMask);
}

}  // namespace game
