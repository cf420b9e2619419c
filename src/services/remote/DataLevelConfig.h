#pragma once

#include <optional>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace game {

/// How hard the guards of one Mission level hit.
struct DataLevelConfigModel {
    int level = 0;
    float damage_coefficient = 1;
    /// Takes over once the player has died `num_max_player_die` times.
    float damage_coefficient_down = 1;
    int num_max_player_die = 1;
};

struct DataLevelConfig {
    std::optional<DataLevelConfigModel> GetDataConfig(int level) const;

    /// The built-in row matches no level that can be played.
    std::vector<DataLevelConfigModel> dataLevelConfig{DataLevelConfigModel{}};
};

void from_json(const nlohmann::json& json, DataLevelConfig& config);

}  // namespace game
