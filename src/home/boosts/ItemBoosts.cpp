/*
 * Drives one slot of the boost box, in one of two forms. An ordinary slot, set up by `Init`, is
 * tied to an inventory entry and equips, unequips or obtains it. The random slot, set up by
 * `InitVideoRandom`, has no entry and grants a random boost for a video. Grants come back as
 * ON_ADD_BOOTS, on which the matching slot equips itself. Equipping also moves the stored tutorial
 * step on, which decides what is locked and where the hand points.
 */
#include "home/boosts/ItemBoosts.h"

#include "core/app/DataContains.h"
#include "core/app/GameController.h"
#include "core/audio/MusicManager.h"
#include "core/tables/IconItemData.h"
#include "core/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/display/GameUI.h"
#include "gameplay/scene/GamePlayController.h"
#include "home/boosts/BoostsBox.h"
#include "home/boosts/BoostsData.h"
#include "home/boosts/ShopBoostsBox.h"
#include "rewards/popup/PopupRewardBase.h"
#include "services/ads/AdmobAds.h"
#include "services/remote/Remote.h"

namespace game {

REGISTER_COMPONENT(ItemBoosts);

namespace {

constexpr Remote<int> kBoostsPerVideo{"num_reward_boot_video", 2};
constexpr std::array kRandomBoosts{TypeItem::Crazy, TypeItem::Stealthy, TypeItem::Drone};

/// The first uses teach one slot each, in the order of their positions, and then the random slot.
constexpr Stored<int> kTutorialStep{"IS_TUT_BOOT"};
// Steps 0 to 2 are also the positions of the slots they teach.
constexpr int kRandomSlotStep = 3;
constexpr int kTutorialDone = 5;

}  // namespace

void ItemBoosts::Bind(Fields& fields) {
    fields.Link("icon", icon);
    fields.Link("btnAdd", btnAdd);
    fields.Link("lockObj", lockObj);
    fields.Link("handTutObj", handTutObj);
    fields.Read("iconBoots", iconBoots);
    // A list of icons is what marks the random slot. It has none of the fields below, so the
    // methods that use them must not run on it.
    if (!iconBoots.empty()) return fields.Link("numRewardVideo", numRewardVideo);

    fields.Link("txtNum", txtNum);
    fields.Link("txtName", txtName);
    fields.Link("txtInfoAdd", txtInfoAdd);
    fields.Link("btnIamge", btnIamge);
    fields.Require("useSpr", useSpr);
    fields.Require("addSpr", addSpr);
    fields.Require("uneqiupSpr", uneqiupSpr);
    fields.Link("checkMark", checkMark);
    fields.Read("isOnlyAddByVideo", isOnlyAddByVideo);
    fields.Link("addVideoBtn", addVideoBtn);
}

void ItemBoosts::Init(const BoostsItem& entry, BoostsBox& box, int index) {
    itemData = &entry;
    boostsBox = &box;
    txtName->text = Localization::Get(entry.name);
    RefeshUI();
    // A boost that has run out stays flagged as equipped after `PlayGame`, so the flag is cleared
    // before the state is shown.
    if (entry.Num() == 0) entry.SetIsUse(false);
    ShowState();

    btnAdd->onClick.Set(this, &ItemBoosts::AddItem);
    addVideoBtn->onClick.Set(
        this, [this] { PlayVideoFor({this, &ItemBoosts::ClaimByVideo}, ActionWatchVideo::BuyItemEndless); });
    TutSetup(index);
}

void ItemBoosts::InitVideoRandom(BoostsBox& box) {
    boostsBox = &box;
    btnAdd->onClick.Set(
        this, [this] { PlayVideoFor({this, &ItemBoosts::ClaimRandom}, ActionWatchVideo::BuyItemPlayerRandom); });
    numRewardVideo->text = fmt::format("+{}", kBoostsPerVideo());
    ShowRandomItemVideo(0);
    // Below step 3 the lock and hand are left as they are. From then on the slot is open, with the
    // hand at exactly step 3.
    if (kTutorialStep() >= kRandomSlotStep) ShowGuide(false, kTutorialStep() == kRandomSlotStep);
}

void ItemBoosts::RefeshUI() const {
    // The box refreshes all its slots, and one beyond the active entries has no data.
    if (!itemData) return;
    icon->sprite = Tables().iconItemData->GetIcon(itemData->type);
    txtNum->text = std::to_string(ShownCount());
}

bool ItemBoosts::IsEquipped() const { return itemData && itemData->IsUse(); }

int ItemBoosts::ShownCount() const {
    const int count = itemData->Num();
    // The equipped one is taken off the number: of 3 owned, the slot shows 2.
    return IsEquipped() ? std::max(count - 1, 0) : count;
}

void ItemBoosts::SetInteractable(bool value) const { btnAdd->interactable = value; }

void ItemBoosts::OnCreate() { RegisterListener(EventID::ON_ADD_BOOTS, {this, &ItemBoosts::OnBoostAdded}); }

// A click unequips an equipped boost, equips one that is owned, and otherwise opens the shop for
// it, with the game scene hidden.
void ItemBoosts::AddItem() {
    PlaySfx(&MusicManager::sfxClickButton);
    if (IsEquipped()) {
        itemData->SetIsUse(false);
        ShowState();
    } else if (itemData->Num() > 0) {
        Equip();
    } else {
        GamePlayController::Instance()->gameScene->SetActive(false);
        ShopBoostsBox::Setup()->Show(itemData->type);
    }
}

void ItemBoosts::Equip() {
    itemData->SetIsUse(true);
    ShowState();
    ShowGuide(false, false);

    // Any equipping counts as progress, whichever slot it comes from. A negative stored step is
    // taken as 0.
    const int step = std::max(kTutorialStep(), 0);
    boostsBox->handTutPlay->SetActive(step < kTutorialDone);
    // The step goes 0, 1, 2, 3 and then straight to 5, after which the play hand no longer
    // appears.
    if (step < kTutorialDone) kTutorialStep.Set(step < kRandomSlotStep ? step + 1 : kTutorialDone);
}

// A boost that was just granted, for instance by a video, is equipped without another click. Slots
// of other types ignore the event.
void ItemBoosts::OnBoostAdded(const EventParam& type) {
    if (itemData && type == EventParam{itemData->type}) Equip();
}

void ItemBoosts::ShowState() const {
    // The full count, with the equipped one included, so owning a single equipped boost does not
    // bring up the video offer.
    const int count = itemData->Num();
    const bool isEquipped = IsEquipped();
    txtNum->text = std::to_string(ShownCount());
    checkMark->SetActive(isEquipped);
    txtInfoAdd->text = Localization::Get(isEquipped ? "s_uneqiup" : count > 0 ? "s_use" : "s_add");
    btnIamge->sprite = isEquipped ? uneqiupSpr : count > 0 ? useSpr : addSpr;

    const bool offersVideo = isOnlyAddByVideo && count == 0;
    // The two buttons exclude each other, so the shop cannot be reached from a slot that offers a
    // video.
    addVideoBtn->SetActive(offersVideo);
    btnAdd->SetActive(!offersVideo);
    // One change can reach the limit or free a place, which affects the buttons of all slots.
    boostsBox->LimitEquipped();
}

// At step 1, slot 0 is open, slot 1 is open with the hand and slot 2 is locked. Slots from
// position 3 on are left alone until step 3, when every slot opens.
void ItemBoosts::TutSetup(int index) const {
    boostsBox->handTutPlay->SetActive(false);
    const int step = std::max(kTutorialStep(), 0);
    if (step >= kRandomSlotStep) {
        ShowGuide(false, false);
    } else if (index < kRandomSlotStep) {
        ShowGuide(index > step, index == step);
    }
}

void ItemBoosts::ShowGuide(bool isLocked, bool hasHand) const {
    lockObj->SetActive(isLocked);
    handTutObj->SetActive(hasHand);
}

void ItemBoosts::ShowRandomItemVideo(std::size_t i) {
    // Ends a cycle that is still running, or a second `InitVideoRandom` would leave two of them
    // changing the same icon.
    Tween::KillAll(*icon);
    icon->color = kWhite.WithAlpha(0);
    icon->sprite = iconBoots[i];
    // Each icon fades in and out, then the next one starts, and the last is followed by the first.
    // Unscaled time keeps this going while the game is paused.
    Tween::Fade(*icon, 1, 1).Then(Tween::Fade(*icon, 0, 1)).Unscaled().OnComplete(this, [this, i] {
        ShowRandomItemVideo((i + 1) % iconBoots.size());
    });
}

void ItemBoosts::PlayVideoFor(const Action& reward, ActionWatchVideo reason) {
    AdmobAds::Instance()->ShowVideoReward(reward, {}, {this, [] { Log::Debug("Skip video"); }}, reason);
}

void ItemBoosts::ClaimRandom() {
    const TypeItem type = Random::Pick(kRandomBoosts);
    // The slot of the drawn type hears of the grant and equips it. This slot has no entry, so its
    // own hand is hidden separately below.
    GameController::Instance()->boostsData->Claim(type, kBoostsPerVideo(), Reason::Ads);
    boostsBox->RefeshUI();
    handTutObj->SetActive(false);
    PopupRewardBase::Setup()->Show({{type, kBoostsPerVideo()}}, {});
}

void ItemBoosts::ClaimByVideo() {
    // Grants from the endless inventory, unlike the random slot, which uses the controller's.
    Tables().boostsEnlessData->Claim(itemData->type, 1, Reason::Ads);
    // The grant's event has equipped it already, and a second time would skip a step of the tutorial.
    if (!IsEquipped()) Equip();
    PopupRewardBase::Setup()->Show({{itemData->type, 1}}, {});
}

}  // namespace game
