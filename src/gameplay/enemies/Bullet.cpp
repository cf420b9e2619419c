/*
 * Moves a shot each frame and deactivates it when it leaves the level or hits the player or a box.
 */
#include "gameplay/enemies/Bullet.h"

#include "core/app/Constants.h"
#include "gameplay/levels/Level.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/scene/GamePlayController.h"

namespace game {

REGISTER_COMPONENT(Bullet);

void Bullet::SetBulletState(Vec2 dir, float _dam, float newSpeed) {
    dirBullet = dir;
    dam = _dam;
    if (newSpeed > 0) speed = newSpeed;
}

void Bullet::OnFrame() {
    // Between two levels of an Endless run there is none.
    const Ref<Level> level = GamePlayController::Instance()->currentLevel;
    const Vec2 position = GetObject().Position();
    // Tested before the move, so a shot may spend one frame outside.
    if (!level || !level->Limits().Contains(position)) return SetActive(false);
    GetObject().SetPosition(position + Velocity() * Time::Delta());
}

void Bullet::OnContactEnter(Object& other) {
    const bool isPlayer = other.tag == Constants::PlayerTag;
    // A hit costs at least 1: a `dam` of 0.4 counts as 1.
    if (isPlayer) other.Get<PlayerController>()->HitDam(std::max(dam, 1.f));
    if (isPlayer || other.tag == Constants::BoxTag) SetActive(false);
}

}  // namespace game
