/*
 * Fills the online reward box with a cell for each step of the chain and refreshes it when the day
 * starts over. InitState serves both opening and restarting: it turns the claim button off, then
 * gives each cell the controller and this box, and CanClaim turns the button on for a step. Once
 * the whole chain is claimed, OnFrame shows the time left until it begins again.
 */
#include "rewards/online/OnlineRewardBox.h"

#include "core/app/DataContains.h"
#include "core/app/PathTemplates.h"
#include "core/events/EventDispatcher.h"
#include "core/text/Localization.h"
#include "core/time/TimeManager.h"
#include "core/widgets/Motions.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "rewards/online/ElementOnlineReward.h"
#include "rewards/online/OnlineRewardController.h"

namespace game {

REGISTER_COMPONENT(OnlineRewardBox);

Ref<OnlineRewardBox> OnlineRewardBox::Setup() { return CreateAndActivate(instance, PathTemplates::ONLINE_REWARD_BOX); }

void OnlineRewardBox::Bind(Fields& fields) {
    ShrinkingBox::Bind(fields);
    fields.Require("elementTemplate", elementTemplate);
    fields.Link("contentPool", contentPool);
    fields.Link("claimButton", claimButton);
    fields.Link("resetTxt", resetTxt);
}

void OnlineRewardBox::InitState(Ref<OnlineRewardController> given) {
    // The subscription is made only while no controller is held, so opening the box again does not
    // make Restart run twice for one reset.
    if (!controller) {
        controller = given;
        controller->onReset.Add(this, &OnlineRewardBox::Restart);
    }
    // Must come before the cells are set up, or it would switch off a button that CanClaim had
    // just handed to one of them.
    claimButton->interactable = false;
    StopPulse(claimButton->GetObject());

    const std::vector<OnlineRewardModleData>& steps = Tables().onlineRewardData->data;
    // With five steps the first call creates five cells, and later calls only fill them again.
    while (poolElement.size() < steps.size()) {
        poolElement.push_back(elementTemplate.Create<ElementOnlineReward>(contentPool.Get()));
    }
    for (std::size_t i = 0; i < steps.size(); ++i) poolElement[i]->Init(steps[i], *controller, *this);

    if (given) isClaimOverInDay = OnlineRewardController::isClaimOverInDay();
    resetTxt->SetActive(false);
}

void OnlineRewardBox::CanClaim(const Action& actionClaim) {
    claimButton->interactable = true;
    // The lambda holds its own copy of the action, since the click comes after this call has
    // returned.
    claimButton->onClick.Set(this, [actionClaim] { actionClaim(); });
    Pulse(claimButton->GetObject(), 1.2f, 0.2f);
}

void OnlineRewardBox::OnCreate() {
    RegisterListener(EventID::DAILY_REWARD_RESTART_DAY, {this, &OnlineRewardBox::Restart});
    OnAppearDone = {this, [] { PostEvent(EventID::ACTIVE_EFFECT_ONLINE_REWARD); }};
}

void OnlineRewardBox::OnFrame() {
    if (!isClaimOverInDay) return;
    resetTxt->SetActive(true);
    // The chain starts again at the device's midnight, which is not the trusted clock's.
    resetTxt->text = Localization::Format("s_ResetIn2", TimeManager::ShowTime(controller->SecondsToReset()));
}

void OnlineRewardBox::ActionDoOff() {
    ShrinkingBox::ActionDoOff();
    PostEvent(EventID::DEACTIVE_EFFECT_ONLINE_REWARD);
}

void OnlineRewardBox::Restart() {
    // The restart event can arrive before InitState has been given a controller.
    if (controller) InitState(controller);
}

}  // namespace game
