/*
 * Plays a chest's opening, offers to double what came out, and grants it once. OpenChest fills the
 * cards and stores their contents before the reveal starts, and the buttons only work after it.
 * Claim, StartOff and deactivation all pay through Grant, where `isUnclaimed` lets the first one
 * through and stops the rest. The stored copy is cleared after the payment, and whatever is left
 * of it is paid by PayUnclaimed in the next run.
 */
#include "rewards/chests/OpenChestController.h"

#include "core/app/PathTemplates.h"
#include "core/audio/MusicManager.h"
#include "core/data/StoredItems.h"
#include "engine/animation/Skeleton.h"
#include "engine/ui/Button.h"
#include "rewards/chests/ItemChestReward.h"
#include "services/ads/AdmobAds.h"

namespace game {

REGISTER_COMPONENT(OpenChestController);

namespace {

/// What the chest that is open holds.
constexpr StoredItems kUnclaimed{"unclaimed_chest"};

}  // namespace

Ref<OpenChestController> OpenChestController::Setup() { return CreateAndActivate(instance, PathTemplates::OPEN_CHEST); }

void OpenChestController::PayUnclaimed() {
    const std::vector<ItemAmount> unclaimed = kUnclaimed();
    if (unclaimed.empty()) return;
    Log::Debug("The last run left a chest unclaimed, and it is granted now");
    for (const auto& [item, sum] : unclaimed) GrantChestItem(item, sum);
    // Cleared last, so a run that ends before this point still has the list to pay from.
    kUnclaimed.Clear();
}

void OpenChestController::Bind(Fields& fields) {
    BaseBox::Bind(fields);
    fields.Link("effChests", effChests);
    fields.Link("itemRewards", itemRewards);
    fields.Link("btnClaim", btnClaim);
    fields.Link("btnX2", btnX2);
    if (effChests.empty()) fields.Fail("there is no chest to open");
}

void OpenChestController::OpenChest(const std::vector<ChestReward>& rewards, int idChest, const Action& cb) {
    if (isUnclaimed) SetActive(false);  // Pays the chest that is still showing.
    // Set only once the previous chest is put away, because OnDeactivate runs whatever callback is
    // held here.
    cb_finish = cb;
    Show();
    isUnclaimed = true;
    isDoubled = false;

    // With three chests, an id of 7 opens index 2 and an id of -1 opens index 0.
    curChestId = std::clamp(idChest, 0, static_cast<int>(effChests.size()) - 1);
    for (const Ref<Skeleton>& chest : effChests) chest->SetActive(false);
    // Every card is switched off first, or those of a larger chest before this one would be
    // granted again.
    for (const Ref<ItemChestReward>& slot : itemRewards) slot->SetEnable(false);
    for (std::size_t i = 0; i < std::min(rewards.size(), itemRewards.size()); ++i) {
        itemRewards[i]->SetEnable(true);
        itemRewards[i]->SetView(rewards[i].reward, rewards[i].value);
    }
    // Stored ahead of the reveal, so that quitting during the animation does not lose the chest.
    KeepUnclaimed();
    StartRoutine(Reveal(effChests[curChestId]));
}

void OpenChestController::Claim() {
    // `canOff` turns true at the end of the reveal and Grant turns it off again, so early and
    // repeated presses do nothing.
    if (!canOff) return;
    Grant();
    Close();
    RunOnce(cb_finish);
}

void OpenChestController::DoX2() {
    const Action withdraw{this, [this] { btnX2->SetActive(false); }};
    AdmobAds::Instance()->ShowVideoReward({this, &OpenChestController::Double}, withdraw, {},
                                          ActionWatchVideo::Quest_WacthVideo);
    PlaySfx(&MusicManager::sfxClickButton);
}

Routine OpenChestController::StartOff() {
    // The callback is not run here but in OnDeactivate.
    Grant();
    co_await Seconds(0.1f);
    Close();
}

void OpenChestController::OnCreate() {
    btnClaim->onClick.Add(this, &OpenChestController::Claim);
    btnX2->onClick.Add(this, &OpenChestController::DoX2);
    HideButtons();
}

void OpenChestController::OnDeactivate() {
    // Covers every way of leaving without a claim. After a claim, Grant finds nothing unclaimed
    // and pays nothing more.
    Grant();
    HideButtons();
    RunOnce(cb_finish);
    BaseBox::OnDeactivate();
}

void OpenChestController::ActionDoOff() {
    ShrinkingBox::ActionDoOff();
    PlaySfx(&MusicManager::sfxClickButton);
    HideButtons();
}

Routine OpenChestController::Reveal(Ref<Skeleton> chest) {
    chest->SetActive(true);
    chest->Reset();
    chest->FadeIn("show", 1, 1);
    co_await Until([&] { return chest->IsCompleted(); });

    chest->FadeIn("idle", 0, Playhead::kEndless);
    for (const Ref<ItemChestReward>& slot : itemRewards) slot->ShowReward();
    PlaySfx(&MusicManager::sfxGetItem);
    co_await Seconds(0.5f);

    btnClaim->SetActive(true);
    // Doubling is offered only if a video is ready at this moment.
    btnX2->SetActive(AdmobAds::Instance()->IsLoadedVideoReward());
    canOff = true;
}

void OpenChestController::Double() {
    // `canOff` is tested first, so a video reward that arrives outside the claim window neither
    // doubles the cards nor uses up the one doubling.
    if (!canOff || std::exchange(isDoubled, true)) return;
    for (const Ref<ItemChestReward>& slot : itemRewards) {
        if (slot->canShow) slot->MakeX2();
    }
    // Replaces the stored sums, so that the next start would pay the doubled ones.
    KeepUnclaimed();
    btnX2->SetActive(false);
}

void OpenChestController::HideButtons() {
    btnClaim->SetActive(false);
    btnX2->SetActive(false);
}

void OpenChestController::Grant() {
    // Reset even when there is nothing to pay, so the claim stays locked until the next reveal
    // ends.
    canOff = false;
    if (!std::exchange(isUnclaimed, false)) return;
    for (const Ref<ItemChestReward>& slot : itemRewards) {
        if (slot->canShow) slot->MakeFlyReward();
    }
    kUnclaimed.Clear();
}

void OpenChestController::KeepUnclaimed() const {
    std::vector<ItemAmount> held;
    for (const Ref<ItemChestReward>& slot : itemRewards) {
        if (slot->canShow) held.push_back({slot->Item(), slot->Sum()});
    }
    kUnclaimed.Set(held);
}

}  // namespace game
