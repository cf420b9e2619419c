#pragma once

#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace drive {

class Driver;

using Json = nlohmann::ordered_json;

/// What a player could tell from the screen.
Json StateReport(const Driver& driver);

/// The count, median, 99th percentile and worst of the frames' costs.
Json StatsReport(std::vector<double> milliseconds);

}  // namespace drive
