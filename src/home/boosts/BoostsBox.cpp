/*
 * Fills the boost slots from an inventory and turns the equipped boosts into running countdowns.
 * The first `Show` binds each slot to an entry of `GetBoostsData`, which a subclass can replace,
 * and later ones only refresh them. The slots report back through `LimitEquipped` whenever their
 * state changes. `PlayGame` then spends what is equipped.
 */
#include "home/boosts/BoostsBox.h"

#include "core/app/GameController.h"
#include "engine/effects/Trail.h"
#include "gameplay/boosts/ItemPlayerCountDown.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/scene/GamePlayController.h"
#include "home/boosts/BoostsData.h"
#include "home/boosts/ItemBoosts.h"

namespace game {

REGISTER_COMPONENT(BoostsBox);

namespace {

constexpr int kMostEquipped = 3;

}  // namespace

// Returns null as long as no box has been created. It only activates the object; filling it takes
// a call to `Show`.
Ref<BoostsBox> BoostsBox::Setup() {
    if (instance) instance->SetActive(true);
    return instance;
}

void BoostsBox::Bind(Fields& fields) {
    BaseBox::Bind(fields);
    fields.Link("itemBoosts", itemBoosts);
    fields.LinkOptional("watchVideoBootRandom", watchVideoBootRandom);
    fields.Link("itemPlayerCountDowns", itemPlayerCountDowns);
    fields.Link("trailSpeed", trailSpeed);
    fields.Link("effectSpeed", effectSpeed);
    fields.Link("handTutPlay", handTutPlay);
}

void BoostsBox::Show() {
    BaseBox::Show();
    Init();
}

const BoostsData& BoostsBox::GetBoostsData() const { return *GameController::Instance()->boostsData; }

void BoostsBox::Init() {
    // The flag is set even before the slots are filled, so this part runs once unless a subclass
    // clears it.
    if (std::exchange(isInited, true)) return RefeshUI();

    // Counts active entries only: if the second of three is inactive, the first and third take
    // slots 0 and 1.
    std::size_t position = 0;
    for (const BoostsItem& item : GetBoostsData().lsItem) {
        if (!item.isActiveNow) continue;
        itemBoosts.at(position)->Init(item, *this, static_cast<int>(position));
        ++position;
    }
    if (watchVideoBootRandom) watchVideoBootRandom->InitVideoRandom(*this);

    Object& trail = trailSpeed->GetObject();
    // The trail hangs on the player from here on, centred on it, so the player must exist before
    // the first `Show`.
    trail.SetParent(GamePlayController::Instance()->playerController->GetObject());
    trail.SetLocalPosition({});
    trail.SetLocalRotation(0);
}

void BoostsBox::RefeshUI() const {
    for (const auto& slot : itemBoosts) slot->RefeshUI();
}

// An equipped slot stays clickable at the limit, since unequipping it is the way to free a place.
// Every entry of the inventory counts, even one without a slot.
void BoostsBox::LimitEquipped() const {
    const bool isAtLimit = std::ranges::count_if(GetBoostsData().lsItem, &BoostsItem::IsUse) >= kMostEquipped;
    for (const auto& slot : itemBoosts) slot->SetInteractable(!isAtLimit || slot->IsEquipped());
}

void BoostsBox::PlayGame() const {
    for (const auto& icon : itemPlayerCountDowns) icon->SetActive(false);
    std::size_t started = 0;
    for (const BoostsItem& item : GetBoostsData().lsItem) {
        if (!item.isActiveNow) continue;
        // Adding 0 still stores the count, so a boost that was never stored keeps its starting
        // count from now on.
        item.AddItem(item.IsUse() ? -1 : 0);
        // Icons are handed out without gaps: if the first and third boosts are equipped, they get
        // icons 0 and 1.
        if (item.IsUse()) itemPlayerCountDowns.at(started++)->Init(item.type, static_cast<float>(item.countdown));
    }
}

void BoostsBox::StopCoolDownItemUI() const {
    for (const auto& icon : itemPlayerCountDowns) icon->StopCoolDown();
}

}  // namespace game
