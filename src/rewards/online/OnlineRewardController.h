#pragma once

#include "core/Prelude.h"
#include "core/time/DateTime.h"
#include "core/types/TypeItem.h"

namespace game {

class OnlineRewardView;

enum class StateOnlineReward { CoolDowning, CanClaim, Over };

/// Walks the chain of rewards for play time, which starts again at the device's midnight.
class OnlineRewardController : public Component {
public:
    /// From 0 to the number of steps, whatever is stored.
    static int CurrentReward();
    static bool isClaimOverInDay();
    /// At start-up: pays the step that the last run claimed and did not hand over.
    static void KeepWhatIsOwed();

    void Bind(Fields& fields) override;

    void Init();
    /// Pays the current step and moves on. Does nothing unless that step can be claimed.
    void ClaimReward();

    StateOnlineReward State() const { return state; }
    /// Of play, until the current step can be claimed.
    int SecondsLeft() const;
    /// Until the chain starts again, at the device's midnight.
    std::int64_t SecondsToReset() const { return std::max<std::int64_t>(0, static_cast<std::int64_t>(timeLeftTheDay)); }

    /// The chain has started again.
    Signal<> onReset;

protected:
    void OnFrame() override;
    void OnAppPause(bool paused) override;

private:
    /// A claimed step is owed until the reward popup hands it over, so that a crash cannot lose it.
    static void OweStep(TypeItem item, int amount);
    static void ClaimStep(TypeItem item, int amount);

    bool HasDayPassed() const;
    void CatchUpWithClock();
    void ResetChain();
    void EnterStep();
    void SetState(StateOnlineReward next);

    Ref<OnlineRewardView> view;
    DateTime timeStartReward;
    float timeCoolDownToCliam = 0;
    /// A float would lose a frame's time against a whole day.
    double timeLeftTheDay = 0;
    StateOnlineReward state = StateOnlineReward::CoolDowning;
    bool Inited = false;
};

}  // namespace game
