#pragma once

#include <array>
#include <optional>

#include <nlohmann/json_fwd.hpp>

namespace game {

struct DataRewardEnlessModel {
    /// The levels from the tier before to this one.
    int requirePass = 0;
    /// In green knives.
    int numReward = 0;
};

/// The three tiers that make a round of an Endless run.
struct DataRewardEnless {
    static constexpr int kTierCount = 3;

    /// The remote tiers, or the built-in ones when those cannot be used.
    static DataRewardEnless Read();

    /// The levels from the start of a round to this tier, counted from 0.
    int LevelsTo(int tier) const;
    int TotalRequire() const { return LevelsTo(kTierCount - 1); }
    /// The tier that the round's `pass`th level reaches, if any.
    std::optional<int> TierAt(int pass) const;

    std::array<DataRewardEnlessModel, kTierCount> data{{{3, 1}, {3, 1}, {4, 2}}};
};

void from_json(const nlohmann::json& json, DataRewardEnless& tiers);

}  // namespace game
