#include "drive/Reports.h"

#include <nlohmann/json.hpp>

#include "drive/Driver.h"
#include "engine/scene/Scene.h"

namespace drive {
namespace {

/// So that 0.1f is not printed as 0.10000000149.
double Rounded(double value) { return std::round(value * 1e4) / 1e4; }

}  // namespace

Json StateReport(const Driver& driver) {
    return {{"scene", engine::Scene::Instance().Name()},
            {"popups", driver.Popups()},
            {"texts", driver.Texts()},
            {"buttons", driver.Buttons()},
            {"timeScale", Rounded(engine::Time::Scale())},
            {"ad", driver.Ad()}};
}

Json StatsReport(std::vector<double> milliseconds) {
    std::ranges::sort(milliseconds);
    const auto percentile = [&](std::size_t percent) {
        return milliseconds.empty() ? 0 : Rounded(milliseconds[(milliseconds.size() - 1) * percent / 100]);
    };
    return {{"frames", milliseconds.size()},
            {"p50_ms", percentile(50)},
            {"p99_ms", percentile(99)},
            {"max_ms", percentile(100)}};
}

}  // namespace drive
