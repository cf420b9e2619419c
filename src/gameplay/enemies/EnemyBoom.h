#pragma once

#include "engine/ui/Slider.h"
#include "gameplay/enemies/EnemyController.h"

namespace game {

/// The bomber patrols, sees and hears like a guard. His attack is to light his fuse and run at the player.
class EnemyBoom : public EnemyController {
public:
    void Bind(Fields& fields) override;

    void WasKilled() override;
    void ListenPlayerDie() override;

    /// The fuse is lit: from now on he cannot be killed, only set off.
    bool isBoomActived = false;
    float radiusExplosive = 0;

protected:
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDeactivate() override;
    void OnContactEnter(Object& other) override;
    void StartAttack() override { StartRoutine(TrackToPlayer()); }

private:
    Routine TrackToPlayer();
    void Arm();
    Routine StopMoveToExplore();
    Routine Explore();
    void ExploreNow(bool isKillPlayer);

    Template exploreEff;
    Ref<Slider> sliTimer;
    /// Drawn with a radius of 1, as is the blast.
    Ref<Object> damageRange;
    /// How long he swells, after `timeTrackPlayer` of running.
    float timeDelayExplosive = 0;
    bool isTrackToPlayer = false;
};

}  // namespace game
