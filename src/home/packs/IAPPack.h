#pragma once

#include "core/types/TypePackIAP.h"
#include "rewards/grant/RewardDatabase.h"

namespace game {

/// How a pack is paid: with money, gems, a video or coins.
enum class TypeBuy { Inapp, Diamod, Video, Coin };

/// A bundle of items that a shop offers.
struct IAPPack {
    using Items = std::vector<RewardDatabase::Reward>;

    void Read(Table& table);

    std::string ProductID() const;
    /// The id that it is bought under: its sale id while it is on sale.
    std::string OfferedID() const;
    /// Whether the id is its own or, while it is on sale, its sale id.
    bool Matches(std::string_view productId) const { return productId == ProductID() || productId == OfferedID(); }

    bool IsNotInappPack() const { return typeBuy != TypeBuy::Inapp; }
    int GetAmount(TypeItem item) const;
    /// Its contents, or for premium's daily gift only those that come by the day.
    Items Listed(bool isClaimDailyIap) const;

    /// Grants it and shows that. `actClaimDone` runs when the reward box closes.
    void Claim(bool isClaimDailyIap, const Action& actClaimDone = {}) const;

    TypePackIAP type = TypePackIAP::GEM_1;
    TypeBuy typeBuy = TypeBuy::Inapp;
    std::string shortID;
    Items itemsResult;
    /// What a pack for money shows as its price.
    std::string defaultPrice;
    int price = 0;
    bool isSale = false;
    std::string idSale;
};

}  // namespace game
