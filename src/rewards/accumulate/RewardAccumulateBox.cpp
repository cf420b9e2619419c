/*
 * Runs the popup in which gifts are opened, one free and the others for a video. Setup creates the
 * shared box and Init gives each element its index, by which OnOpenedFreeReward later skips the
 * free one. Once all the gifts are opened, the box closes itself.
 */
#include "rewards/accumulate/RewardAccumulateBox.h"

#include "core/app/PathTemplates.h"
#include "core/util/Helper.h"
#include "rewards/accumulate/RewardAccumulateController.h"
#include "rewards/accumulate/RewardAccumulateElement.h"

namespace game {

REGISTER_COMPONENT(RewardAccumulateBox);

Ref<RewardAccumulateBox> RewardAccumulateBox::Setup() {
    if (CreateOnce(instance, PathTemplates::REWARD_ACCUMULATE_BOX)) instance->Init();
    return instance;
}

void RewardAccumulateBox::Bind(Fields& fields) {
    BaseBox::Bind(fields);
    fields.Link("elements", elements);
    fields.Link("noThankBtn", noThankBtn);
}

void RewardAccumulateBox::OnOpenedFreeReward(int indexReward) {
    for (int i = 0; i < std::ssize(elements); ++i) {
        if (i == indexReward) continue;
        elements[i]->ShowVideoBtn();
        elements[i]->ShowTutVideo();
    }
}

void RewardAccumulateBox::OnOpenedReward() {
    // With no elements linked this is true as well, and the box closes.
    if (std::ranges::all_of(elements, [](const auto& gift) { return gift->IsOpened(); })) Close();
}

void RewardAccumulateBox::OnStart() {
    BaseBox::OnStart();
    InitState();
}

void RewardAccumulateBox::ActionDoOff() {
    BaseBox::ActionDoOff();
    // Left set, it would make KeepWhatIsOwed fill the bar again for a box that was already shown.
    RewardAccumulateController::IsBoxOwed.Set(false);
}

void RewardAccumulateBox::Init() {
    for (int i = 0; i < std::ssize(elements); ++i) elements[i]->Init(*this, i);
}

void RewardAccumulateBox::InitState() {
    for (const Ref<RewardAccumulateElement>& gift : elements) gift->InitState();
    // Hidden first; it comes back only through the action started below.
    noThankBtn->SetActive(false);
    StartRoutine(Helper::StartAction({this, [this] { noThankBtn->SetActive(true); }}, 3));
}

}  // namespace game
