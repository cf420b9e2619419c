/*
 * Moves a pooled bullet in a straight line from `Init` until it touches an enemy or a boss or
 * leaves the level's limits, and then switches it off. `Init` has to follow each taking from the
 * pool, since it supplies the direction and the level that `OnFrame` reads.
 */
#include "gameplay/boosts/DroneBullet.h"

#include "core/app/Constants.h"
#include "core/util/Helper.h"
#include "gameplay/bosses/Boss.h"
#include "gameplay/levels/Level.h"
#include "gameplay/scene/GamePlayController.h"

namespace game {

REGISTER_COMPONENT(DroneBullet);

void DroneBullet::Bind(Fields& fields) {
    fields.Link("body", body);
    fields.Read("speed", speed);
}

void DroneBullet::Init(Vec2 dir) {
    dirBullet = dir;
    level = GamePlayController::Instance()->currentLevel;
    Helper::LookAtToDirection(dirBullet, *body, 500);
}

void DroneBullet::OnFrame() {
    const Vec2 position = GetObject().Position();
    if (!level || !level->Limits().Contains(position)) return SetActive(false);
    // `dirBullet` keeps its length: at speed 15, a target 3 units away is approached at 45 units a
    // second and reached in a fifteenth of a second.
    GetObject().SetPosition(position + dirBullet * speed * Time::Delta());
}

void DroneBullet::OnContactEnter(Object& other) {
    if (other.tag == Constants::EnemyTag) {
        SetActive(false);
        other.Get<EnemyController>()->WasKilled();
    } else if (other.tag == Constants::BossTag) {
        SetActive(false);
        other.Get<Boss>()->GetHit(1);
    }
}

}  // namespace game
