#pragma once

#include "core/tables/Table.h"
#include "core/types/Reason.h"
#include "core/types/TypeItem.h"

namespace game {

/// One kind of boost. Its count and whether it is equipped are stored by type, so every inventory sees the same.
struct BoostsItem {
    void Read(Table& table);

    int Num() const;
    /// Stores no less than 0.
    void SetNum(int value) const;
    int GetAmountItem() const { return Num(); }
    void AddItem(int amount) const;

    /// Whether it is equipped for the next level.
    bool IsUse() const;
    void SetIsUse(bool value) const;

    bool IsCountDown() const { return type != TypeItem::X2_Exp; }
    bool IsBonus() const { return type == TypeItem::Crazy; }

    TypeItem type = TypeItem::Stealthy;
    /// The key of a text.
    std::string name;
    /// The seconds that it lasts.
    int countdown = 3;
    /// The share by which `Crazy` raises the speed.
    float bonus = 0.5f;
    /// Whether it has a slot in the boost box.
    bool isActiveNow = false;
};

/// The boosts of a mode.
struct BoostsData {
    void Read(Table& table) { table.Rows("lsItem", lsItem); }

    /// Null for a type that is not listed.
    const BoostsItem* GetItemPlayer(TypeItem type) const { return FindRow(lsItem, &BoostsItem::type, type); }

    /// Adds to the count, logs that and posts ON_ADD_BOOTS. A type that is not listed is an error, and changes nothing.
    void Claim(TypeItem type, int amount, Reason reason) const;

    std::vector<BoostsItem> lsItem;
};

}  // namespace game
