/*
 * Turns a won level into progress on the bar, and a full bar into the three gifts. InitState adds
 * the level's worth and animates the change, and the end of that animation checks whether the bar
 * is full. Trading the bar empties it and marks the box as owed, and KeepForNextWin can undo that
 * trade while the free gift is unopened.
 */
#include "rewards/accumulate/RewardAccumulateView.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rewards/accumulate/RewardAccumulateBox.h"
#include "rewards/accumulate/RewardAccumulateController.h"

namespace game {

using namespace RewardAccumulateController;

REGISTER_COMPONENT(RewardAccumulateView);

void RewardAccumulateView::Bind(Fields& fields) {
    fields.Link("valuePercentReward_Txt", valuePercentReward_Txt);
    fields.Link("valueBarPercentReward_Img", valueBarPercentReward_Img);
    fields.Link("boxRewardObj", boxRewardObj);
    fields.Link("effectFullPercentReward", effectFullPercentReward);
}

void RewardAccumulateView::InitState() {
    // A tween left from an earlier call would otherwise still finish and run its own check.
    rewardBardTween.Kill();
    effectFullPercentReward->SetActive(false);
    SetActive(IsOn());
    if (!IsOn()) return;

    // Read before the level is added, as the animation starts from the old value and a bar that
    // was already full skips it.
    const float before = CurrentPercent();
    AddCurrentPercent();
    if (before >= kFull) {
        CheckCanClaimRewardAccumulate();
        return;
    }
    ShowPercent(before);
    rewardBardTween =
        Tween::Value(before, std::min(CurrentPercent(), kFull), 1, {this, &RewardAccumulateView::ShowPercent})
            .OnComplete(this, &RewardAccumulateView::CheckCanClaimRewardAccumulate);
}

void RewardAccumulateView::KeepForNextWin() {
    isLeaving = true;
    // The bar may have filled in the moment between asking for a video and its reward.
    if (gifts && gifts->IsOpen()) {
        // Read before closing, so that the decision rests on the state in which the player left
        // the gifts.
        const bool isOwed = IsBoxOwed();
        gifts->Close();
        if (isOwed) CurrentPercent.Set(kFull);
    }
}

void RewardAccumulateView::CheckCanClaimRewardAccumulate() {
    ShowPercent(CurrentPercent());
    if (CurrentPercent() < kFull || isLeaving) return;
    boxRewardObj->SetScale(1.25f);
    effectFullPercentReward->SetActive(true);
    CurrentPercent.Set(0);
    gifts = RewardAccumulateBox::Setup();
    IsBoxOwed.Set(true);
    gifts->Show();
}

void RewardAccumulateView::ShowPercent(float percent) {
    // Text and fill share one clamped value: 37.5 shows "37%" with a fill of 0.375, and 104 shows
    // "100%" with a fill of 1.
    const float shown = percent > 0 ? std::min(percent, kFull) : 0;
    valuePercentReward_Txt->text = std::to_string(static_cast<int>(shown)) + "%";
    valueBarPercentReward_Img->fill = shown / kFull;
}

}  // namespace game
