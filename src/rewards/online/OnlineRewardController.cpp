#include "rewards/online/OnlineRewardController.h"

#include "core/app/DataContains.h"
#include "core/app/GameController.h"
#include "core/data/StringHelper.h"
#include "core/time/TimeManager.h"
#include "rewards/grant/RewardDatabase.h"
#include "rewards/online/OnlineRewardData.h"
#include "rewards/online/OnlineRewardView.h"
#include "rewards/popup/PopupRewardBase.h"

namespace game {

REGISTER_COMPONENT(OnlineRewardController);

namespace {

constexpr Stored<int> kStep{StringHelper::CURRENT_ID_REWARD_ONLINE};
constexpr StoredDateText kStartDay{StringHelper::TIME_START_REWARD};

const OnlineRewardData& Chain() { return *Tables().onlineRewardData; }

DateTime Today() { return TimeManager::ParseTimeStartDay(TimeManager::GetCurrentRealTime()); }

double SecondsToMidnight() {
    return static_cast<double>(TimeManager::TimeLeftPassTheDay(TimeManager::GetCurrentRealTime()));
}

}  // namespace

int OnlineRewardController::CurrentReward() { return std::clamp(kStep(), 0, Chain().GetNumReward()); }

bool OnlineRewardController::isClaimOverInDay() { return CurrentReward() == Chain().GetNumReward(); }

void OnlineRewardController::Bind(Fields& fields) { fields.LinkOwn(view); }

void OnlineRewardController::Init() {
    view->Init(*this);
    if (!kStartDay()) kStartDay.Set(Today());
    timeStartReward = kStartDay().value_or(Today());
    CatchUpWithClock();
    EnterStep();
    Inited = true;
}

void OnlineRewardController::ClaimReward() {
    if (state != StateOnlineReward::CanClaim) return;
    GameController::TimeOnlineReward.Set(0);

    const OnlineRewardModleData& step = Chain().GetDataReward(CurrentReward());
    const auto grant = [step] {
        RewardDatabase::Claim(step.typeItemReward, step.valueReward, Reason::OnlineReward, true);
    };
    PopupRewardBase::Setup()->Show({{.type = step.typeItemReward, .amount = step.valueReward}}, {this, grant}, true,
                                   {this, grant}, ActionWatchVideo::OnlineReward);

    if (HasDayPassed()) return ResetChain();
    kStep.Set(CurrentReward() + 1);
    EnterStep();
}

int OnlineRewardController::SecondsLeft() const {
    const float played = GameController::TimeOnlineReward();
    return static_cast<int>(timeCoolDownToCliam - (played > 0 ? std::min(played, timeCoolDownToCliam) : 0));
}

void OnlineRewardController::OnFrame() {
    if (!Inited) return;
    timeLeftTheDay -= Time::UnscaledDelta();
    if (timeLeftTheDay <= 0) return ResetChain();
    if (state != StateOnlineReward::CoolDowning) return;

    view->ShowTimeLeft(SecondsLeft());
    if (GameController::TimeOnlineReward() >= timeCoolDownToCliam) SetState(StateOnlineReward::CanClaim);
}

void OnlineRewardController::OnAppPause(bool paused) {
    if (Inited && !paused) CatchUpWithClock();
}

bool OnlineRewardController::HasDayPassed() const {
    return std::chrono::abs(Today() - timeStartReward) >= std::chrono::days{1};
}

void OnlineRewardController::CatchUpWithClock() {
    timeLeftTheDay = SecondsToMidnight();
    if (HasDayPassed()) ResetChain();
}

void OnlineRewardController::ResetChain() {
    kStep.Set(0);
    timeStartReward = Today();
    kStartDay.Set(timeStartReward);
    timeLeftTheDay = SecondsToMidnight();
    GameController::TimeOnlineReward.Set(0);
    EnterStep();
    onReset();
}

void OnlineRewardController::EnterStep() {
    if (isClaimOverInDay()) return SetState(StateOnlineReward::Over);
    timeCoolDownToCliam = static_cast<float>(Chain().GetDataReward(CurrentReward()).timeOnlineReward);
    const bool isEarned = GameController::TimeOnlineReward() >= timeCoolDownToCliam;
    SetState(isEarned ? StateOnlineReward::CanClaim : StateOnlineReward::CoolDowning);
}

void OnlineRewardController::SetState(StateOnlineReward next) {
    state = next;
    view->ShowState(state);
}

}  // namespace game
