/*
 * Draws the next quest item from those not used yet, and keeps the used ones as a JSON list;
 * `DrawNext` does not store it, so `Save` must follow.
 */
#include "rewards/daily_quest/ListItemRequire.h"

#include <nlohmann/json.hpp>

#include "core/Prelude.h"
#include "core/data/DataManager.h"
#include "engine/base/Random.h"

namespace game {

ListItemRequire ListItemRequire::Load() {
    // With exceptions off, bad text gives a discarded value, for which `contains` is false.
    const auto stored = nlohmann::json::parse(DataManager::DailyQuestListItemRequired(), nullptr, false);
    if (!stored.contains("items") || !stored["items"].is_array()) return {};
    if (!std::ranges::all_of(stored["items"], &nlohmann::json::is_number_integer)) return {};
    return {stored["items"].get<std::vector<TypeItem>>()};
}

void ListItemRequire::Save() const {
    DataManager::DailyQuestListItemRequired.Set(nlohmann::json{{"items", items}}.dump());
}

TypeItem ListItemRequire::DrawNext(const std::vector<TypeItem>& pool) {
    std::vector<TypeItem> unused = pool;
    for (const TypeItem used : items) {
        if (const auto found = std::ranges::find(unused, used); found != unused.end()) unused.erase(found);
    }
    // The list also starts over when it is as long as the pool, whichever items it holds.
    if (unused.empty() || items.size() == pool.size()) {
        items.clear();
        unused = pool;
    }
    return items.emplace_back(Random::Pick(unused));
}

}  // namespace game
