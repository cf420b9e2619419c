/*
 * Turns the guard's attack into a fuse: TrackToPlayer has him run for 0.3 seconds, Arm lights it,
 * StopMoveToExplore lets him chase for `timeTrackPlayer`, and Explore has him swell before the
 * blast. Once it is lit, contact with the player or a killing blow sets him off early. These ways
 * all end in ExploreNow, which deactivates him, and OnDeactivate silences the ticking.
 */
#include "gameplay/enemies/EnemyBoom.h"

#include "core/app/Constants.h"
#include "core/audio/MusicManager.h"
#include "gameplay/enemies/CharacterAniCtr.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/scene/GamePlayController.h"

namespace game {

REGISTER_COMPONENT(EnemyBoom);

void EnemyBoom::Bind(Fields& fields) {
    EnemyController::Bind(fields);
    LinkGuardParts(fields);
    fields.Link("sliTimer", sliTimer);
    fields.Link("damageRange", damageRange);
    fields.Require("exploreEff", exploreEff);
    fields.Require("timeDelayExplosive", timeDelayExplosive);
    fields.Require("radiusExplosive", radiusExplosive);
}

void EnemyBoom::OnFrame() {
    Think();
    // Comes after Think, so that this destination is the one that stands.
    if (isTrackToPlayer) agent->SetDestination(PlayerPosition());
}

void EnemyBoom::OnLateFrame() {
    EnemyController::OnLateFrame();
    // Set back each frame, so that the timer stays level while he turns.
    if (isBoomActived) sliTimer->GetObject().SetRotation(0);
}

Routine EnemyBoom::TrackToPlayer() {
    SetSpeed(4, 1);
    aniCtr->SwitchAttacking(Playhead::kOwnSetting, -1, true);
    co_await Seconds(0.3f);
    // Several sightings may each have begun an attack.
    if (!isBoomActived) Arm();
}

void EnemyBoom::Arm() {
    isBoomActived = true;
    isTrackToPlayer = true;
    SetActiveLight(false);
    damageRange->SetScale(radiusExplosive);
    damageRange->SetActive(true);
    sliTimer->SetActive(true);
    // Running for 3 seconds and swelling for 1 would empty it in 4, just as he blows up.
    Tween::Field(*sliTimer, sliTimer->value, 0, timeTrackPlayer + timeDelayExplosive).With(Ease::Linear);
    MusicManager& music = *MusicManager::Instance();
    music.PlaySingle(music.sfxTictoc, SourceAudio::Effect, true);
    StartRoutine(StopMoveToExplore());
}

Routine EnemyBoom::StopMoveToExplore() {
    co_await Seconds(timeTrackPlayer);
    StartRoutine(Explore());
    isTrackToPlayer = false;
}

Routine EnemyBoom::Explore() {
    aniCtr->SwitchAttacking(Playhead::kOwnSetting, 2, false);
    co_await Seconds(timeDelayExplosive);
    ExploreNow(false);
}

void EnemyBoom::ExploreNow(bool isKillPlayer) {
    // The fuse, a contact and a killing blow may each arrive here; the first deactivates him and
    // the rest return.
    if (!IsActive()) return;
    SetActive(false);
    // Started after the deactivation, whose StopSfx could cut it off.
    PlaySfx(&MusicManager::sfxBigExplore);
    exploreEff.Create(GetObject().Parent(), Placement{Position()})->SetScale(radiusExplosive);
    GamePlayController::Instance()->CallEnemyDie(Position(), isKillPlayer);
    // At exactly the radius the player is unharmed.
    if (Distance(Position(), PlayerPosition()) < radiusExplosive) Player().HitDam(ScaledDamage());
}

void EnemyBoom::OnContactEnter(Object& other) {
    if (isBoomActived && other.tag == Constants::PlayerTag) ExploreNow(false);
}

void EnemyBoom::WasKilled() { isBoomActived ? ExploreNow(true) : EnemyController::WasKilled(); }

void EnemyBoom::ListenPlayerDie() { isBoomActived ? CalmDown() : EnemyController::ListenPlayerDie(); }

/// The ticking ends with him, whether he blows up or goes with his level.
void EnemyBoom::OnDeactivate() {
    EnemyController::OnDeactivate();
    if (isBoomActived && MusicManager::Instance()) MusicManager::Instance()->StopSfx();
}

}  // namespace game
