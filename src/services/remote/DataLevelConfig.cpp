#include "services/remote/DataLevelConfig.h"

#include <nlohmann/json.hpp>

namespace game {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DataLevelConfigModel, level, damage_coefficient,
                                                damage_coefficient_down, num_max_player_die)

std::optional<DataLevelConfigModel> DataLevelConfig::GetDataConfig(int level) const {
    const auto row = std::ranges::find(dataLevelConfig, level, &DataLevelConfigModel::level);
    return row == dataLevelConfig.end() ? std::nullopt : std::optional{*row};
}

void from_json(const nlohmann::json& json, DataLevelConfig& config) {
    config.dataLevelConfig = json.value("dataLevelConfig", std::vector<DataLevelConfigModel>{});
}

}  // namespace game
