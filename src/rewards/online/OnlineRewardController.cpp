/*
 * Moves the player through a chain of rewards earned by play time, keeping the step and the start
 * day in storage. Init must come before the per-frame work; then OnFrame compares the play time
 * with what the step needs, ClaimReward pays and advances, and a new day goes through ResetChain.
 * EnterStep picks the state for the stored step, and SetState passes it to the view. A claimed
 * step is also recorded as owed until the popup's claim action pays it.
 */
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
constexpr Stored<int> kOwedItem{"owed_item_OnlineReward", -1};
constexpr Stored<int> kOwedAmount{"owed_amount_OnlineReward", 0, kFlushed};

const OnlineRewardData& Chain() { return *Tables().onlineRewardData; }

DateTime Today() { return TimeManager::ParseTimeStartDay(TimeManager::GetCurrentRealTime()); }

double SecondsToMidnight() {
    return static_cast<double>(TimeManager::TimeLeftPassTheDay(TimeManager::GetCurrentRealTime()));
}

}  // namespace

// The upper bound is the step count itself, which means finished: with five steps a stored 7 reads
// as 5 and a stored -2 as 0. GetDataReward has no entry at that bound, so check isClaimOverInDay
// before looking up a step.
int OnlineRewardController::CurrentReward() { return std::clamp(kStep(), 0, Chain().GetNumReward()); }

bool OnlineRewardController::isClaimOverInDay() { return CurrentReward() == Chain().GetNumReward(); }

void OnlineRewardController::KeepWhatIsOwed() {
    const int item = kOwedItem();
    // Both halves must be valid, so a record with only one of them written, such as item 3 with
    // amount 0 or item -1 with amount 50, pays nothing.
    if (item < 0 || item > static_cast<int>(TypeItem::RescueGirl) || kOwedAmount() <= 0) return;
    Log::Debug("The last run left a step of the online reward unpaid, and it is paid now");
    ClaimStep(static_cast<TypeItem>(item), kOwedAmount());
}

void OnlineRewardController::OweStep(TypeItem item, int amount) {
    kOwedItem.Set(static_cast<int>(item));
    kOwedAmount.Set(amount);
}

void OnlineRewardController::ClaimStep(TypeItem item, int amount) {
    RewardDatabase::Claim(item, amount, Reason::OnlineReward, true);
    kOwedItem.Set(-1);
    kOwedAmount.Set(0);
}

void OnlineRewardController::Bind(Fields& fields) { fields.LinkOwn(view); }

void OnlineRewardController::Init() {
    view->Init(*this);
    if (!kStartDay()) kStartDay.Set(Today());
    timeStartReward = kStartDay().value_or(Today());
    // The day is checked before the step is entered, so that progress from another day is cleared
    // first.
    CatchUpWithClock();
    EnterStep();
    // Set last, so frames and resumes do nothing until the start day and the step are known.
    Inited = true;
}

void OnlineRewardController::ClaimReward() {
    if (state != StateOnlineReward::CanClaim) return;
    // Play time for the next step counts from this claim, so it must be zero before EnterStep
    // compares it.
    GameController::TimeOnlineReward.Set(0);

    const OnlineRewardModleData& step = Chain().GetDataReward(CurrentReward());
    const auto claim = [step] { ClaimStep(step.typeItemReward, step.valueReward); };
    // The video adds the same amount again and leaves the owed record alone, because claim still
    // has to pay the base amount.
    const auto grantAgain = [step] {
        RewardDatabase::Claim(step.typeItemReward, step.valueReward, Reason::OnlineReward, true);
    };
    PopupRewardBase::Setup()->Show({{.type = step.typeItemReward, .amount = step.valueReward}}, {this, claim}, true,
                                   {this, grantAgain}, ActionWatchVideo::OnlineReward);
    // After the popup has handed over whatever it still held, and with the step that this pays for.
    OweStep(step.typeItemReward, step.valueReward);

    // A claim made after the day has changed is still paid, but the chain restarts at step 0
    // instead of moving on.
    if (HasDayPassed()) return ResetChain();
    kStep.Set(CurrentReward() + 1);
    EnterStep();
}

int OnlineRewardController::SecondsLeft() const {
    const float played = GameController::TimeOnlineReward();
    // With 900 seconds needed, 100.5 played gives 799 after truncation, 1000 gives 0, and a
    // negative time counts as none and gives 900.
    return static_cast<int>(timeCoolDownToCliam - (played > 0 ? std::min(played, timeCoolDownToCliam) : 0));
}

void OnlineRewardController::OnFrame() {
    if (!Inited) return;
    // Runs in every state, since a finished chain also has to restart.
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
    // The distance counts both ways, so a clock set back by a day restarts the chain just as a new
    // day does.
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
    // Listeners run last, because OnlineRewardBox rebuilds itself from the step stored above.
    onReset();
}

void OnlineRewardController::EnterStep() {
    // Returning here keeps the lookup below in range. An empty table counts as finished at once,
    // at 0 of 0.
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
