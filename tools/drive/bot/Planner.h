#pragma once

#include <optional>
#include <vector>

#include "drive/bot/Forecast.h"

namespace engine {
class NavMap;
}

namespace drive {

struct Plan {
    /// From the player onward.
    std::vector<Vec2> path;
    /// The danger that it runs, in seconds.
    float exposure = 0;
    /// Null for a plan to hide.
    const Quarry* quarry = nullptr;
};

/// Searches a grid over the level for the ways that spend the least time in danger, as that will be when one is there.
class Planner {
public:
    struct Options {
        std::optional<Plan> attack;
        Plan hide;
    };

    Planner(const engine::NavMap& map, const engine::Rect& limits);

    Options Search(const Forecast& forecast, Vec2 start, float speed);

private:
    struct Cell {
        bool isWalkable = false;
        bool isSettled = false;
        int previous = -1;
        float time = 0;
        float exposure = 0;
        float cost = 0;
    };

    Vec2 CenterOf(int index) const;
    int NearestWalkable(Vec2 point) const;
    std::vector<Vec2> PathTo(int index) const;

    Vec2 origin;
    int columns;
    /// With a rim that is never walkable, so that every walkable cell has all its neighbours.
    std::vector<Cell> cells;
};

}  // namespace drive
