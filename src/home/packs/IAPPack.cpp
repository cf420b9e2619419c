/*
 * Turns a pack's table row into product ids, item lists and grants. Claim walks the list chosen by
 * Listed and passes each entry to Grant, where the pack's type is looked at before the item's. It
 * then shows the result, either as a flying effect for a video pack or in the reward box.
 */
#include "home/packs/IAPPack.h"

#include "core/app/Config.h"
#include "core/app/GameController.h"
#include "core/data/StringHelper.h"
#include "home/boosts/BoostsData.h"
#include "home/packs/RewardIAPBox.h"
#include "rewards/effects/MoneyEffectController.h"

namespace game {
namespace {

// Maps an item that is paid by the day to the currency it pays in. An empty result also serves
// Listed as the test for an item that is not daily.
std::optional<TypeItem> DailyCurrencyOf(TypeItem item) {
    switch (item) {
        case TypeItem::GemPerDay: return TypeItem::Gem;
        case TypeItem::CoinPerDay: return TypeItem::Coin;
        case TypeItem::EnergyPerDay: return TypeItem::Energy;
        default: return std::nullopt;
    }
}

/// The boost that a pack of this type grants, whatever its contents name.
std::optional<TypeItem> BoostOf(TypePackIAP pack) {
    const std::string_view name = EnumName(pack);
    // These boosts are sold in packs whose type names share a prefix, so renaming such an
    // enumerator changes what its pack grants.
    if (name.starts_with("STEALTHY")) return TypeItem::Stealthy;
    if (name.starts_with("DRONE")) return TypeItem::Drone;
    if (name.starts_with("CRAZY")) return TypeItem::Crazy;
    switch (pack) {
        case TypePackIAP::BOMB_SMOKE: return TypeItem::Bomb_Smoke;
        case TypePackIAP::STUN: return TypeItem::Stun;
        case TypePackIAP::RADIO: return TypeItem::Radio;
        case TypePackIAP::X2EXP: return TypeItem::X2_Exp;
        default: return std::nullopt;
    }
}

/// Returns what the entry was granted as.
TypeItem Grant(TypePackIAP pack, const RewardDatabase::Reward& entry, bool isDaily) {
    if (pack == TypePackIAP::ROMOVE_ADS) {
        GameController::Instance()->RemoveAds();
        // Nothing was added to a counter; Coin is merely the type reported back to Claim.
        return TypeItem::Coin;
    }
    if (const auto boost = BoostOf(pack)) {
        // Only the amount is taken from the entry, since the pack's type has already settled the
        // boost.
        GameController::Instance()->boostsData->Claim(*boost, entry.amount, Reason::Inapp);
        return *boost;
    }
    // In a daily claim, 50 of GemPerDay are granted as 50 of Gem. In an ordinary claim the entry
    // goes through under its own type.
    const TypeItem item = isDaily ? DailyCurrencyOf(entry.item).value_or(entry.item) : entry.item;
    RewardDatabase::Claim(item, entry.amount, Reason::Inapp, true);
    return item;
}

}  // namespace

void IAPPack::Read(Table& table) {
    table.Require("type", type);
    table.Require("typeBuy", typeBuy);
    table.Read("shortID", shortID);
    table.Rows("itemsResult", itemsResult);
    table.Read("defaultPrice", defaultPrice);
    table.Read("price", price);
    table.Read("isSale", isSale);
    table.Read("idSale", idSale);
}

std::string IAPPack::ProductID() const { return fmt::format("{}.{}", Config::package_name, shortID); }

std::string IAPPack::OfferedID() const {
    // With product id P and sale id S this gives P, the sale marker and S joined by dots, or plain
    // P when there is no sale.
    return isSale ? fmt::format("{}.{}.{}", ProductID(), StringHelper::SALE_IAP, idSale) : ProductID();
}

int IAPPack::GetAmount(TypeItem item) const {
    const auto* entry = FindRow(itemsResult, &RewardDatabase::Reward::item, item);
    // An item that the pack lacks counts as 0, the same as an entry with amount 0.
    return entry ? entry->amount : 0;
}

IAPPack::Items IAPPack::Listed(bool isClaimDailyIap) const {
    Items items = itemsResult;
    // Works on a copy, so the catalogue's own list keeps its other items.
    if (isClaimDailyIap) std::erase_if(items, [](const auto& entry) { return !DailyCurrencyOf(entry.item); });
    return items;
}

void IAPPack::Claim(bool isClaimDailyIap, const Action& actClaimDone) const {
    // Stays Coin if the list is empty; otherwise the last entry decides which effect a video pack
    // shows.
    TypeItem lastGranted = TypeItem::Coin;
    for (const auto& entry : Listed(isClaimDailyIap)) lastGranted = Grant(type, entry, isClaimDailyIap);

    // This branch opens no reward box, so actClaimDone is not used for a video pack.
    if (typeBuy == TypeBuy::Video) {
        MoneyEffectController::Instance()->SpawnEffect_GoDestination({}, lastGranted);
    } else if (const Ref<RewardIAPBox> box = RewardIAPBox::Setup()) {
        box->Show(*this, isClaimDailyIap);
        box->actHide = actClaimDone;
    }
}

}  // namespace game
