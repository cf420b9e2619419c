/*
 * Shows one step of the online reward as claimed, claimable, cooling down or still to come. Init
 * derives the state from the controller's current step, OnFrame moves a cooling cell on to
 * claimable, and Claim has the box set itself up again. SetState is the one place where the state
 * changes, which keeps the visuals and the button in line with it.
 */
#include "rewards/online/ElementOnlineReward.h"

#include "core/app/DataContains.h"
#include "core/tables/IconItemData.h"
#include "core/time/TimeManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rewards/online/OnlineRewardBox.h"
#include "rewards/online/OnlineRewardController.h"

namespace game {

REGISTER_COMPONENT(ElementOnlineReward);

void ElementOnlineReward::Bind(Fields& fields) {
    fields.Link("iconReward", iconReward);
    fields.Link("numRewardTxt", numRewardTxt);
    fields.Link("coolDownText", coolDownText);
    fields.Link("cliamBtn", cliamBtn);
    fields.Link("claimedObj", claimedObj);
    fields.Link("canCaimObj", canCaimObj);
    fields.Link("coolDowningObj", coolDowningObj);
}

void ElementOnlineReward::Init(const OnlineRewardModleData& data, OnlineRewardController& owner, OnlineRewardBox& box) {
    // Both owners must be set before SetState below: StateOf asks the controller, and a claimable
    // cell calls the box.
    controller = &owner;
    boxController = &box;
    iconReward->sprite = Tables().iconItemData->GetIcon(data.typeItemReward);
    numRewardTxt->text = std::to_string(data.valueReward);
    cliamBtn->onClick.Set(this, &ElementOnlineReward::Claim);
    SetState(StateOf(data.IDReward));
}

void ElementOnlineReward::Claim() {
    // The claim goes first, so that the box's InitState runs after the controller has dealt with
    // it.
    controller->ClaimReward();
    boxController->InitState();
}

void ElementOnlineReward::OnFrame() {
    if (state != StateElementReward::CoolDown) return;
    // SetState clears the label, so the last time shown does not linger on a claimable cell.
    if (controller->State() == StateOnlineReward::CanClaim) return SetState(StateElementReward::CanClaim);
    TimeManager::ShowTime(*coolDownText, controller->SecondsLeft());
}

ElementOnlineReward::StateElementReward ElementOnlineReward::StateOf(int step) const {
    const int current = OnlineRewardController::CurrentReward();
    // With step 3 current, step 2 is claimed and step 4 is still to come. Only the current step
    // depends on the controller's state.
    if (step != current) return step < current ? StateElementReward::Claimed : StateElementReward::NotYesClaim;
    return controller->State() == StateOnlineReward::CoolDowning ? StateElementReward::CoolDown
                                                                 : StateElementReward::CanClaim;
}

void ElementOnlineReward::SetState(StateElementReward next) {
    state = next;
    coolDownText->text.clear();
    claimedObj->SetActive(state == StateElementReward::Claimed);
    canCaimObj->SetActive(state == StateElementReward::CanClaim);
    coolDowningObj->SetActive(state == StateElementReward::CoolDown);
    cliamBtn->interactable = state == StateElementReward::CanClaim;
    // Hands the box this cell's own claim, so the box can trigger the same path as the cell's
    // button.
    if (state == StateElementReward::CanClaim) boxController->CanClaim({this, &ElementOnlineReward::Claim});
}

}  // namespace game
