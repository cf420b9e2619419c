/*
 * Carries one gift from wrapped to handed over. Init must come first, since it stores the box and
 * hooks up both buttons; InitState and ShowVideoBtn then decide which button is offered. A press
 * on the free button, or a watched video, ends in ClaimHandle, which draws the gift, records it as
 * owed and leaves the payment to the reward popup's actions.
 */
#include "rewards/accumulate/RewardAccumulateElement.h"

#include "engine/ui/Button.h"
#include "rewards/accumulate/RewardAccumulateBox.h"
#include "rewards/accumulate/RewardAccumulateController.h"
#include "rewards/popup/PopupRewardBase.h"
#include "services/ads/AdmobAds.h"

namespace game {
namespace {

constexpr Stored<int> kFreeHandShown{"is_tut_free_RewardAccumulate"};
constexpr Stored<int> kVideoHandShown{"is_tut_video_RewardAccumulate"};

// The mark is stored as soon as the hand appears, so a hand that the player ignored does not come
// back on the next run.
void ShowOnceEver(Object& hand, const Stored<int>& shown) {
    if (shown() != 0) return;
    hand.SetActive(true);
    shown.Set(1);
}

}  // namespace

REGISTER_COMPONENT(RewardAccumulateElement);

void RewardAccumulateElement::Bind(Fields& fields) {
    fields.Link("claimFreeBtn", claimFreeBtn);
    fields.Link("claimVideoBtn", claimVideoBtn);
    fields.Link("doneObj", doneObj);
    fields.Link("tutFreeObj", tutFreeObj);
    fields.Link("tutVideoObj", tutVideoObj);
}

void RewardAccumulateElement::Init(RewardAccumulateBox& box, int position) {
    boxController = &box;
    index = position;
    claimFreeBtn->onClick.Add(this, &RewardAccumulateElement::ClaimFree);
    claimVideoBtn->onClick.Add(this, &RewardAccumulateElement::ClaimVideo);
    if (index == 0) ShowOnceEver(*tutFreeObj, kFreeHandShown);
}

void RewardAccumulateElement::InitState() {
    claimFreeBtn->SetActive(true);
    claimVideoBtn->SetActive(false);
    isOpened = false;
    doneObj->SetActive(true);
}

void RewardAccumulateElement::ShowVideoBtn() {
    claimFreeBtn->SetActive(false);
    claimVideoBtn->SetActive(true);
}

void RewardAccumulateElement::ShowTutVideo() { ShowOnceEver(*tutVideoObj, kVideoHandShown); }

void RewardAccumulateElement::ClaimFree() {
    claimFreeBtn->SetActive(false);
    boxController->OnOpenedFreeReward(index);
    // From here on a restart no longer fills the bar again for this box.
    RewardAccumulateController::IsBoxOwed.Set(false);
    ClaimHandle();
}

void RewardAccumulateElement::ClaimVideo() {
    const auto open = [this] {
        ClaimHandle();
        claimVideoBtn->SetActive(false);
    };
    AdmobAds::Instance()->ShowVideoReward({this, open}, {}, {}, ActionWatchVideo::RewardAccumulate);
}

void RewardAccumulateElement::ClaimHandle() {
    // Sets the mark and tests its old value in one step, so a second press or a late video reward
    // cannot draw another gift.
    if (std::exchange(isOpened, true)) return;
    tutFreeObj->SetActive(false);
    tutVideoObj->SetActive(false);
    boxController->OnOpenedReward();

    // Drawn once and copied into both actions below, so the owed record, the popup and the payment
    // all speak of the same gift.
    const RewardDatabase::Reward gift = RewardAccumulateController::RandomRewardValue();
    RewardAccumulateController::OweGift(gift);
    const Action claim{this, [gift] { RewardAccumulateController::ClaimGift(gift); }};
    // Pays the same amount on top of the claim: with a gift of 50, both actions together give 100.
    const Action grantAgain{this,
                            [gift] { RewardDatabase::Claim(gift.item, gift.amount, Reason::RewardAccumulate, true); }};
    PopupRewardBase::Setup()->Show({{gift.item, gift.amount, {}}}, claim, true, grantAgain,
                                   ActionWatchVideo::RewardAccumulateX2);
    doneObj->SetActive(false);
}

}  // namespace game
