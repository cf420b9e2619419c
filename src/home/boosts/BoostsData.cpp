/*
 * Keeps the player's boosts in stored values whose keys are built from the type, while the table
 * rows hold only fixed settings. That is why the setters can be const. `Claim` is the way to grant
 * a boost so that the interface hears of it; `AddItem` alone changes the count silently.
 */
#include "home/boosts/BoostsData.h"

#include "core/data/Stored.h"
#include "core/data/StringHelper.h"
#include "core/events/EventDispatcher.h"
#include "core/util/Saturating.h"
#include "services/analytics/AnalyticsController.h"
#include "services/remote/Remote.h"

namespace game {
namespace {

// What a player owns of each boost before any count has been stored.
constexpr Remote<int> kStartingCount{"default_num_boots", 1};

// The type's name is part of the key, so renaming a type would lose its saved values.
std::string KeyOf(std::string_view family, TypeItem type) { return fmt::format("{}{}", family, EnumName(type)); }

}  // namespace

void BoostsItem::Read(Table& table) {
    table.Require("type", type);
    table.Require("name", name);
    table.Read("countdown", countdown);
    table.Read("bonus", bonus);
    table.Read("isActiveNow", isActiveNow);
}

int BoostsItem::Num() const {
    return std::max(0, Stored<int>{KeyOf(StringHelper::BOOSTS_ITEM, type), kStartingCount()}());
}

void BoostsItem::SetNum(int value) const { StoredCount{{KeyOf(StringHelper::BOOSTS_ITEM, type)}}.Set(value); }

// Taking 1 from a count of 0 gives -1 here, which `SetNum` stores as 0.
void BoostsItem::AddItem(int amount) const { SetNum(SaturatingAdd(Num(), amount)); }

bool BoostsItem::IsUse() const {
    const int stored = Stored<int>{KeyOf(StringHelper::BOOSTS_ITEM_USE, type)}();
    // Reading an unequipped boost also writes the flag, so this is not a pure getter.
    if (stored == 0) SetIsUse(false);
    return stored != 0;
}

void BoostsItem::SetIsUse(bool value) const { StoredFlag{KeyOf(StringHelper::BOOSTS_ITEM_USE, type)}.Set(value); }

void BoostsData::Claim(TypeItem type, int amount, Reason reason) const {
    const BoostsItem* item = GetItemPlayer(type);
    if (!item) {
        Log::Error("{} cannot be granted: the inventory does not list it", EnumName(type));
        return;
    }
    item->AddItem(amount);
    AnalyticsController::LogAddItemPlayer(type, amount, reason);
    // Posted after the count is stored, because the listening slot equips the boost at once.
    PostEvent(EventID::ON_ADD_BOOTS, type);
}

}  // namespace game
