/*
 * Moves an Endless run's bar along as levels are cleared and adds up the knives earned. AddProcess
 * does the counting at once, while the marker's cheer and the emptying of a full bar wait in
 * OnBarMoved until the bar's tween has ended. The count of a round starts again when the round is
 * full; the run's totals are static and carry on until Init clears them. Init has to come first,
 * since the bar is measured by the table that it reads.
 */
#include "gameplay/display/ProgessRewardEnless.h"

#include "core/data/DataManager.h"
#include "core/text/Localization.h"
#include "core/util/Saturating.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rewards/effects/MoneyEffectController.h"

namespace game {
namespace {

constexpr float kStepTime = 0.25f;

}  // namespace

REGISTER_COMPONENT(ProgessRewardEnlessElement);
REGISTER_COMPONENT(ProgessRewardEnless);

void ProgessRewardEnlessElement::Bind(Fields& fields) {
    fields.Link("numReward", numReward);
    fields.Link("objModel", objModel);
    fields.Link("activeReward", activeReward);
}

void ProgessRewardEnless::Bind(Fields& fields) {
    fields.Link("content", content);
    fields.Link("rewards", rewards);
    fields.Link("processBar", processBar);
    fields.Link("levelPassTxt", levelPassTxt);
    fields.Link("left", left);
    fields.Link("right", right);
    fields.Link("flagObj", flagObj);
    fields.Link("newBestObj", newBestObj);
    fields.Link("roundTxt", roundTxt);
    if (rewards.size() != DataRewardEnless::kTierCount) fields.Fail("the bar needs a marker for each tier");
}

void ProgessRewardEnless::Init() {
    currentPassTotal = 0;
    totalKinfeClaim = 0;
    dataReward = DataRewardEnless::Read();
    for (int tier = 0; tier < DataRewardEnless::kTierCount; ++tier) {
        Object& marker = rewards[tier]->GetObject();
        // A tier at 5 of 20 levels has a fraction of 0.25 and stands a quarter of the way from
        // `left` to `right`. Only x changes.
        const float x = Lerp(left->Position().x, right->Position().x, FractionOfRound(dataReward.LevelsTo(tier)));
        marker.SetPosition({x, marker.Position().y});
        rewards[tier]->numReward->text = std::to_string(dataReward.data[tier].numReward);
    }
    newBestObj->SetActive(false);
    // Comes last, because the round's number and the bar depend on the total and the table set
    // above.
    ResetProgess();
}

void ProgessRewardEnless::AddProcess(int pass) {
    currentPass += pass;
    *currentPassTotal += pass;
    levelPassTxt->text = std::to_string(currentPassTotal);
    if (const auto tier = dataReward.TierAt(currentPass)) {
        totalKinfeClaim = SaturatingAdd(totalKinfeClaim, dataReward.data[*tier].numReward);
        // The last tier wraps to 0, as the next level opens a new round.
        currentRank = (*tier + 1) % DataRewardEnless::kTierCount;
    }
    // `reached` is a copy, because the next line may zero `currentPass` before the bar arrives.
    MoveBar(currentPass).OnComplete(this, [this, reached = currentPass] { OnBarMoved(reached); });
    if (currentPass >= dataReward.TotalRequire()) currentPass = 0;

    // Equalling the record is not enough. A new best is stored at once, so later levels are
    // compared with this run's own total.
    isNewBest = DataManager::BestLevelPassEnless() < currentPassTotal;
    if (isNewBest) DataManager::BestLevelPassEnless.Set(currentPassTotal);
    newBestObj->SetActive(isNewBest);
}

void ProgessRewardEnless::SetActiveContent(bool active) {
    content->SetActive(active);
    flagObj->SetActive(active);
}

void ProgessRewardEnless::ResetProgess() {
    currentRank = 0;
    for (const auto& marker : rewards) marker->activeReward->SetActive(false);
    MoveBar(0);
    // Whole division: with 20 levels to a round, totals of 0 to 19 give round 1 and 20 gives round
    // 2.
    const int round = currentPassTotal / dataReward.TotalRequire() + 1;
    roundTxt->text = Localization::Format("s_round", fmt::format("<color=yellow>{}</color>", round));
}

void ProgessRewardEnless::OnBarMoved(int pass) {
    if (const auto tier = dataReward.TierAt(pass)) {
        AnimDoneRewardElemet(*tier);
        rewards[*tier]->activeReward->SetActive(true);
        MoneyEffectController::Instance()->SpawnEffect_FlyUp(Camera::WorldPointOf(rewards[*tier]->GetObject()),
                                                             TypeItem::GreenKnife, dataReward.data[*tier].numReward);
    }
    // Done only now, so that the bar is seen to fill before it drops back to 0.
    if (pass >= dataReward.TotalRequire()) ResetProgess();
}

void ProgessRewardEnless::AnimDoneRewardElemet(int id) {
    Object& model = *rewards[id]->objModel;
    Tween::Scale(model, 1.1f, kStepTime).Then(Tween::Scale(model, 1, kStepTime));
}

float ProgessRewardEnless::FractionOfRound(int pass) const {
    // Without the casts this would be whole division, and 0 for an unfinished round.
    return static_cast<float>(pass) / static_cast<float>(dataReward.TotalRequire());
}

Tween ProgessRewardEnless::MoveBar(int pass) {
    return Tween::Field(*processBar, processBar->fill, FractionOfRound(pass), kStepTime);
}

}  // namespace game
