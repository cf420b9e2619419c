/*
 * Turns a list of items and amounts into one line of numbers and back again.
 */
#include "core/data/StoredItems.h"

#include <sstream>

#include <fmt/core.h>

#include "core/data/Stored.h"

namespace game {

std::vector<ItemAmount> StoredItems::operator()() const {
    std::istringstream rows{Stored<std::string>{key}()};
    std::vector<ItemAmount> items;
    int item = 0;
    int amount = 0;
    // Reading stops at the first thing that is not a number, keeping the pairs before it.
    while (rows >> item >> amount) {
        // The range is checked before the cast. An enumerator placed after RescueGirl would be
        // dropped on reading.
        if (item >= 0 && item <= static_cast<int>(TypeItem::RescueGirl) && amount > 0) {
            items.push_back({static_cast<TypeItem>(item), amount});
        }
    }
    return items;
}

void StoredItems::Set(std::span<const ItemAmount> items) const {
    std::string rows;
    for (const auto& [item, amount] : items) {
        // Testing rows, not the position, avoids a leading space when the first entries are
        // skipped.
        if (amount > 0) rows += fmt::format("{}{} {}", rows.empty() ? "" : " ", static_cast<int>(item), amount);
    }
    Stored<std::string>{key, "", kFlushed}.Set(rows);
}

}  // namespace game
