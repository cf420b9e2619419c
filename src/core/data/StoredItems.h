#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "core/types/TypeItem.h"

namespace game {

struct ItemAmount {
    TypeItem item;
    int amount;

    bool operator==(const ItemAmount&) const = default;
};

/// Things with their amounts that a run has shown and not yet handed over, kept as "type amount type amount …" and
/// always flushed. Reading leaves out whatever is not an item with an amount above 0, as a save may hold anything.
struct StoredItems {
    std::vector<ItemAmount> operator()() const;
    void Set(std::span<const ItemAmount> items) const;
    void Clear() const { Set({}); }

    std::string_view key;
};

}  // namespace game
