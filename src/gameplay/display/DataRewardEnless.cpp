/*
 * Reads the reward tiers of an Endless round from the remote config and turns the levels between
 * tiers into totals from the start of the round. A remote list replaces the built-in one as a
 * whole or not at all.
 */
#include "gameplay/display/DataRewardEnless.h"

#include <nlohmann/json.hpp>

#include "core/util/Saturating.h"
#include "services/remote/RemoteConfigController.h"
#include "services/remote/RemoteJson.h"

namespace game {

void from_json(const nlohmann::json& json, DataRewardEnlessModel& row) {
    ReadNumber(json, "requirePass", row.requirePass);
    ReadNumber(json, "numReward", row.numReward);
}

DataRewardEnless DataRewardEnless::Read() {
    return RemoteConfigController::GetJsonConfig<DataRewardEnless>("reward_enless_data").value_or(DataRewardEnless{});
}

int DataRewardEnless::LevelsTo(int tier) const {
    // The built-in steps 3, 3 and 4 give totals of 3, 6 and 10. Remote numbers can be huge, so the
    // sum saturates instead of overflowing.
    return tier < 0 ? 0 : SaturatingAdd(LevelsTo(tier - 1), data.at(tier).requirePass);
}

std::optional<int> DataRewardEnless::TierAt(int pass) const {
    for (int tier = 0; tier < kTierCount; ++tier) {
        // Only an exact hit counts: with those totals, level 6 reaches tier 1 and level 7 none, so
        // a tier is not reported again on later levels.
        if (LevelsTo(tier) == pass) return tier;
    }
    return std::nullopt;
}

void from_json(const nlohmann::json& json, DataRewardEnless& tiers) {
    auto rows = json.value("data", std::vector<DataRewardEnlessModel>{});
    // Rows beyond the third are dropped.
    rows.resize(DataRewardEnless::kTierCount);  // A missing row needs no level, and so spoils the list.
    const bool isUsable = std::ranges::all_of(rows, [](const auto& row) { return row.requirePass > 0; });
    if (isUsable) std::ranges::copy(rows, tiers.data.begin());
}

}  // namespace game
