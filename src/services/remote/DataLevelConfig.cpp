/*
 * Turns the remote JSON into rows and looks them up by level. A member that is missing from a row
 * keeps the struct's default.
 */
#include "services/remote/DataLevelConfig.h"

#include <nlohmann/json.hpp>

#include "services/remote/RemoteJson.h"

namespace game {

void from_json(const nlohmann::json& json, DataLevelConfigModel& row) {
    ReadNumber(json, "level", row.level);
    ReadNumber(json, "damage_coefficient", row.damage_coefficient);
    ReadNumber(json, "damage_coefficient_down", row.damage_coefficient_down);
    ReadNumber(json, "num_max_player_die", row.num_max_player_die);
}

std::optional<DataLevelConfigModel> DataLevelConfig::GetDataConfig(int level) const {
    // When two rows name the same level, the first one counts.
    const auto row = std::ranges::find(dataLevelConfig, level, &DataLevelConfigModel::level);
    return row == dataLevelConfig.end() ? std::nullopt : std::optional{*row};
}

// A missing list replaces the built-in row with no rows at all.
void from_json(const nlohmann::json& json, DataLevelConfig& config) {
    config.dataLevelConfig = json.value("dataLevelConfig", std::vector<DataLevelConfigModel>{});
}

}  // namespace game
