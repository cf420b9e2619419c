/*
 * Runs the reward popup from showing to claiming, and can offer a video that doubles the reward.
 * Show stores the rows and the caller's action; the claim button, the timer after a video, a
 * deactivation and the next Show all end in Claim, which lets one of them through to ClaimSuccess.
 * The callers' actions grant the amounts, while isX2Reward changes only the flying effect.
 */
#include "rewards/popup/PopupRewardBase.h"

#include "core/app/DataContains.h"
#include "core/app/PathTemplates.h"
#include "core/popups/BaseScenes.h"
#include "core/tables/IconItemData.h"
#include "core/util/Helper.h"
#include "core/util/Saturating.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "rewards/effects/MoneyEffectController.h"
#include "rewards/popup/RewardElement.h"
#include "services/ads/AdmobAds.h"

namespace game {

REGISTER_COMPONENT(PopupRewardBase);

namespace {

/// How long the video is the only choice.
constexpr float kClaimButtonDelay = 2;
/// How long the doubled amount is shown.
constexpr float kDoubledClaimDelay = 0.8f;

}  // namespace

Ref<PopupRewardBase> PopupRewardBase::Setup() {
    // A popup already in the scene is preferred to one made from the template.
    if (!instance) instance = Scene::Instance().Root().GetInChildren<PopupRewardBase>();
    CreateOnce(instance, PathTemplates::POPUP_REWARD_BASE);
    return instance;
}

void PopupRewardBase::Bind(Fields& fields) {
    BaseBox::Bind(fields);
    fields.Require("rewardTemplate", rewardTemplate);
    fields.Link("contentPool", contentPool);
    fields.Link("claimBtn", claimBtn);
    fields.Link("watchVideoX2Btn", watchVideoX2Btn);
}

Ref<PopupRewardBase> PopupRewardBase::Show(std::vector<GiftRewardShow> reward, const Action& actionClaim,
                                           bool isWatchVideo, const Action& actionWatchVideoDone,
                                           ActionWatchVideo actionWatch) {
    Claim();  // A reward that is still showing must not be lost under the new one.
    BaseBox::Show();
    BaseBox::DoAppear();
    // Stays locked until ClaimSuccess lifts it.
    BaseScenes::isLockEscape = true;

    _reward = std::move(reward);
    _actionClaim = actionClaim;
    // Clearing isClickedClaim arms Claim for the new reward, so the rows and the action must
    // already be in place. A doubled flag left from the last showing would double this one's
    // effect.
    isClickedClaim = isX2Reward = false;
    ShowRows();

    claimBtn->onClick.Set(this, &PopupRewardBase::Claim);
    // A scale tween left from an earlier showing would override the full size set next.
    Tween::KillAll(claimBtn->GetObject());
    claimBtn->GetObject().SetScale(1);
    claimBtn->SetActive(!isWatchVideo);
    watchVideoX2Btn->SetActive(isWatchVideo);
    if (isWatchVideo) OfferVideo(actionWatchVideoDone, actionWatch);
    return this;
}

void PopupRewardBase::Claim() {
    // The flag is raised before ClaimSuccess runs, so if Close deactivates the popup, the Claim in
    // OnDeactivate finds it set and does nothing.
    if (!std::exchange(isClickedClaim, true)) ClaimSuccess();
}

void PopupRewardBase::OnDeactivate() {
    Claim();
    BaseBox::OnDeactivate();
}

Sprite PopupRewardBase::GetIcon(TypeItem type) { return Tables().iconItemData->GetIcon(type); }

void PopupRewardBase::ShowRows() {
    // Turning the pool off first lets GetRewardElement hand back a cell it already has, instead of
    // adding one for each showing.
    ClearPool();
    cell = &GetRewardElement();
    for (const GiftRewardShow& row : _reward) {
        if (row.type == TypeItem::Character) {
            // For a character the amount is its id, and the one-argument Init takes it as such.
            cell->Init(row.amount);
        } else {
            cell->Init(row.icon ? row.icon : GetIcon(row.type), row.amount, true);
        }
    }
}

RewardElement& PopupRewardBase::GetRewardElement() {
    for (const Ref<RewardElement>& element : _poolReward) {
        if (element->GetObject().IsActiveSelf()) continue;
        element->SetActive(true);
        return *element;
    }
    return *_poolReward.emplace_back(rewardTemplate.Create<RewardElement>(contentPool.Get()));
}

void PopupRewardBase::ClearPool() {
    for (const Ref<RewardElement>& element : _poolReward) element->SetActive(false);
}

void PopupRewardBase::OfferVideo(const Action& actionWatchVideoDone, ActionWatchVideo actionWatch) {
    const Action onReward{this, [this, actionWatchVideoDone] { Double(actionWatchVideoDone); }};
    watchVideoX2Btn->onClick.Set(
        this, [onReward, actionWatch] { AdmobAds::Instance()->ShowVideoReward(onReward, {}, {}, actionWatch); });
    // The handle is kept so that Double can stop the claim button from popping in while the
    // doubled amount is shown.
    showBtnClaimIE = StartRoutine(Helper::StartAction({this, &PopupRewardBase::PopInClaimButton}, kClaimButtonDelay));
}

void PopupRewardBase::PopInClaimButton() {
    claimBtn->SetActive(true);
    Tween::KillAll(claimBtn->GetObject());
    claimBtn->GetObject().SetScale(0);
    Tween::Scale(claimBtn->GetObject(), 1, 0.5f);
}

void PopupRewardBase::Double(const Action& actionWatchVideoDone) {
    cell->MakeX2();
    isX2Reward = true;
    StartRoutine(Helper::StartAction({this, &PopupRewardBase::Claim}, kDoubledClaimDelay));
    claimBtn->SetActive(false);
    watchVideoX2Btn->SetActive(false);
    // With the actions of OnlineRewardController, a reward of 50 is paid as 50 here and 50 when
    // Claim runs, while the flying effect shows 100.
    actionWatchVideoDone();
    showBtnClaimIE.Stop();
}

void PopupRewardBase::ClaimSuccess() {
    // Read before Close, while the button is still in its place.
    const Vec2 from = Camera::WorldPointOf(claimBtn->GetObject());
    for (const GiftRewardShow& row : _reward) {
        if (row.type == TypeItem::Character) continue;
        // Doubling 2000000000 stops at the limit of int rather than overflowing.
        const int amount = SaturatingMultiply(row.amount, isX2Reward ? 2 : 1);
        MoneyEffectController::Instance()->SpawnEffect_FlyUp(from, row.type, amount);
    }
    BaseScenes::isLockEscape = false;
    Close();
    // Runs after Close, so if the action opens this popup again, the new showing is not closed by
    // the old one.
    RunOnce(_actionClaim);
}

}  // namespace game
