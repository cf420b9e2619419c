/*
 * Waits out the fuse, swaps the ground marker for the explosion, hurts a player within `range`,
 * and switches the bomb off half a second later. Activation restores the marker, so a bomb from
 * the pool starts afresh before `SetDelayBoom` lights it.
 */
#include "gameplay/bosses/Boom.h"

#include "core/audio/MusicManager.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/scene/GamePlayController.h"

namespace game {

REGISTER_COMPONENT(Boom);

void Boom::Bind(Fields& fields) {
    fields.Link("exploreEff", exploreEff);
    fields.Link("imgRange", imgRange);
}

Routine Boom::DoBoom(float delay) {
    constexpr float kDamage = 10;
    co_await Seconds(delay);
    MusicManager::Instance()->StopSfx();
    PlaySfx(&MusicManager::sfxBigExplore);
    ShowExplosion(true);
    PlayerController& player = *GamePlayController::Instance()->playerController;
    // Measured after the fuse, so a player who has left in time is spared: at a distance of 0.4 he
    // is hit, at 0.5 he is not.
    if (Distance(player.Position(), GetObject().Position()) <= range) player.HitDam(kDamage);
    co_await Seconds(0.5f);
    SetActive(false);
}

void Boom::ShowExplosion(bool isShown) const {
    imgRange->SetActive(!isShown);
    exploreEff->SetActive(isShown);
}

}  // namespace game
