/*
 * Shows the controller's state on the home screen button and opens the reward box from it. The
 * controller pushes changes through ShowState and, while a step cools down, the seconds through
 * ShowTimeLeft; a tap passes the controller on to the box.
 */
#include "rewards/online/OnlineRewardView.h"

#include "core/time/TimeManager.h"
#include "core/widgets/Motions.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "rewards/online/OnlineRewardBox.h"

namespace game {

REGISTER_COMPONENT(OnlineRewardView);

void OnlineRewardView::Bind(Fields& fields) {
    fields.Link("textCoolDown", textCoolDown);
    fields.Link("openRewardBtn", openRewardBtn);
    fields.Link("claimAllObj", claimAllObj);
    fields.Link("effectCanClaim", effectCanClaim);
}

void OnlineRewardView::Init(OnlineRewardController& owner) {
    controller = &owner;
    openRewardBtn->onClick.Add(this, [this] { OnlineRewardBox::Setup()->InitState(controller); });
}

void OnlineRewardView::ShowState(StateOnlineReward state) {
    // The three objects exclude each other, one for each state, so a new state needs its own line
    // here or none of them shows.
    textCoolDown->SetActive(state == StateOnlineReward::CoolDowning);
    effectCanClaim->SetActive(state == StateOnlineReward::CanClaim);
    claimAllObj->SetActive(state == StateOnlineReward::Over);
    RestOrPulse(openRewardBtn->GetObject(), state == StateOnlineReward::CanClaim, 1, 1.2f, 0.3f);
}

void OnlineRewardView::ShowTimeLeft(int seconds) { TimeManager::ShowTime(*textCoolDown, seconds); }

}  // namespace game
