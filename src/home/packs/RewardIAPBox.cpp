/*
 * Shows granted items as pooled rows, then sends a pack's items flying up when the box closes. A
 * showing hides the old rows, takes one row for each item and fits the panel to their count. Show
 * also leaves a closing action behind, and ActionDoOff empties it, so a later video reward, which
 * sets none, does not repeat the flight of an earlier pack.
 */
#include "home/packs/RewardIAPBox.h"

#include "core/app/PathTemplates.h"
#include "core/audio/MusicManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "home/packs/ElementReceverIAP.h"
#include "home/packs/IAPPack.h"
#include "rewards/effects/MoneyEffectController.h"

namespace game {

REGISTER_COMPONENT(RewardIAPBox);

namespace {

constexpr float kLoneItemScale = 1.6f;
/// How much smaller the panel is around a lone item.
constexpr Vec2 kLonePanelShrink{110, 90};

// The items are taken by value because the routine outlives the call that starts it. Three items
// leave at 0, 0.2 and 0.4 s, and the sound follows at 0.6 s.
Routine FlyUp(IAPPack::Items items, Vec2 from) {
    for (const auto& entry : items) {
        MoneyEffectController::Instance()->SpawnEffect_FlyUp(from, entry.item, entry.amount);
        co_await Seconds(0.2f);
    }
    PlaySfx(&MusicManager::sfxGetItem);
}

}  // namespace

Ref<RewardIAPBox> RewardIAPBox::Setup() { return CreateAndActivate(instance, PathTemplates::RECEVER_IAP); }

void RewardIAPBox::Bind(Fields& fields) {
    ShrinkingBox::Bind(fields);
    fields.Link("contentPool", contentPool);
    fields.Require("rewardTemplate", rewardTemplate);
    fields.Link("claimBtn", claimBtn);
}

void RewardIAPBox::Show(const IAPPack& pack, bool isClaimDailyIap) {
    HideRows();
    IAPPack::Items items = pack.Listed(isClaimDailyIap);
    for (const auto& entry : items) GetElement().Init(entry.item, entry.amount);
    FitTo(items.size());

    // The removal of ads keeps its row, which is already made and counted, but nothing flies up
    // for it.
    if (pack.type == TypePackIAP::ROMOVE_ADS) items.clear();
    // The effects' controller runs the flight, since a long one outlasts the box.
    moreActionOff = {this, [this, items] {
                         // The button's place is read when the action runs, not when the box is
                         // filled.
                         const Vec2 from = Camera::WorldPointOf(claimBtn->GetObject());
                         MoneyEffectController::Instance()->StartRoutine(FlyUp(items, from));
                     }};
}

void RewardIAPBox::ShowByWatchVideo(int value) {
    HideRows();
    GetElement().Init(TypeItem::Coin, value);
    FitTo(1);
}

void RewardIAPBox::FitTo(std::size_t count) {
    // The full size is remembered before the first change. Measuring it again after a lone item
    // would shrink the panel by a further 110 by 90 each time.
    if (!panelSize) panelSize = mainPanel->Size();
    const bool isLone = count == 1;
    contentPool->SetScale(isLone ? kLoneItemScale : 1);
    mainPanel->SetSize(isLone ? *panelSize - kLonePanelShrink : *panelSize);
}

void RewardIAPBox::ActionDoOff() {
    ShrinkingBox::ActionDoOff();
    moreActionOff = {};
    actHide();
}

void RewardIAPBox::HideRows() const {
    for (const auto& row : rewardsPool) row->SetActive(false);
}

ElementReceverIAP& RewardIAPBox::GetElement() {
    // Reuses the first hidden row, so HideRows must run before a new showing, or the new items
    // would be added after the old ones.
    const auto free =
        std::ranges::find_if(rewardsPool, [](const auto& row) { return !row->GetObject().IsActiveSelf(); });
    if (free == rewardsPool.end()) {
        return *rewardsPool.emplace_back(rewardTemplate.Create<ElementReceverIAP>(contentPool.Get()));
    }
    (*free)->SetActive(true);
    return **free;
}

}  // namespace game
