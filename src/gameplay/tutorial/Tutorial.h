#pragma once

#include "core/Singleton.h"
#include "core/popups/BaseScenes.h"
#include "engine/navigation/NavAgent.h"

namespace game {

class EnemyTutorial;
class PlayerFigure;
class TutorialGuide;

/// The scripted scene before the first level: three taps take the player past two dummy guards.
class Tutorial : public BaseScenes, public Singleton<Tutorial> {
public:
    void Bind(Fields& fields) override;

    /// Where the tap that is awaited must land; nothing before the first and after the last.
    std::optional<Vec2> AwaitedTap() const;
    /// What the camera stays inside.
    Rect Limits() const;

    Ref<Object> player;

protected:
    void OnCreate() override;
    void OnBegin() override;
    void OnFrame() override;

private:
    enum class Step { WalkIn, FirstGuard, Cover, SecondGuard, Done };

    Routine WalkIn();
    void RunStep(Vec2 target);
    void Walk(Vec2 target, float stoppingDistance, void (Tutorial::*onArrival)());
    void Charge(const EnemyTutorial& dummy, Vec2 target, void (Tutorial::*onArrival)());
    void Kill(EnemyTutorial& dummy);
    Routine ShowKill(Vec2 position);

    void OnWalkedIn();
    void OnFirstGuardReached();
    void OnCoverReached();
    void OnSecondGuardArrived();
    void OnSecondGuardReached();
    void Finish();
    void OnClickSkip();

    std::vector<Ref<EnemyTutorial>> enemies;
    Ref<NavAgent> agent;
    Ref<PlayerFigure> figure;
    Ref<TutorialGuide> guide;
    Ref<Object> posStart;
    Ref<Object> pos1;
    Ref<Object> pos2;
    Ref<Object> limitLeft;
    Ref<Object> limitRight;
    Ref<Object> limitUp;
    Ref<Object> limitDown;
    Step indexPos = Step::WalkIn;
};

}  // namespace game
