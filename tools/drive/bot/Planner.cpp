/*
 * Finds ways across a grid by Dijkstra's algorithm, where the cost is the seconds walked plus
 * twenty times the danger met. The constructor marks once which cells can be walked on. Each
 * `Search` then spreads from the player's cell, asks the forecast about every cell it settles at
 * the time of arrival there, and keeps the cheapest attack and the cheapest hiding place. The
 * paths are read back from the links that the search left in the cells.
 */
#include "drive/bot/Planner.h"

#include <limits>
#include <queue>

#include "engine/navigation/NavMap.h"

namespace drive {

using namespace engine;

namespace {

constexpr float kCellSize = 0.25f;
constexpr float kNever = std::numeric_limits<float>::infinity();
/// The seconds of detour that are worth one second of danger.
constexpr float kRiskAversion = 20;
// In seconds of walking, not in units of length.
constexpr float kFarthestHidingPlace = 2;

/// The best plan of its kind so far.
struct Best {
    void Offer(float offeredCost, int offeredCell, float offeredExposure, const Quarry* offeredQuarry) {
        // Of equal offers the first stays.
        if (offeredCost < cost) *this = {offeredCost, offeredCell, offeredExposure, offeredQuarry};
    }

    float cost = kNever;
    int cell = -1;
    float exposure = 0;
    const Quarry* quarry = nullptr;
};

}  // namespace

Planner::Planner(const NavMap& map, const Rect& limits)
    : origin(limits.min), columns(static_cast<int>(limits.Size().x / kCellSize)) {
    cells.resize(static_cast<std::size_t>(limits.Size().y / kCellSize) * columns);
    // The sizes above are rounded down, which can lose almost a cell. Two cells of margin still
    // leave a rim on every side, so `Search` needs no bounds check for neighbours.
    const Rect inside = limits.Grown(-2 * kCellSize);
    for (int index = 0; index < std::ssize(cells); ++index) {
        cells[index].isWalkable = inside.Contains(CenterOf(index)) && map.PointIsValid(CenterOf(index));
    }
}

Planner::Options Planner::Search(const Forecast& forecast, Vec2 start, float speed) {
    for (Cell& cell : cells) cell = {.isWalkable = cell.isWalkable, .cost = kNever};
    using Entry = std::pair<float, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    // The player may stand where no cell is walkable, such as close to a wall.
    const int first = NearestWalkable(start);
    cells[first].cost = 0;
    open.emplace(0, first);

    Best attack;
    Best hide;
    // Stops once nothing still open can beat either plan. Without an attack its cost stays
    // infinite, and the whole reachable grid is searched.
    while (!open.empty() && open.top().first < std::max(attack.cost, hide.cost)) {
        const int index = open.top().second;
        open.pop();
        Cell& cell = cells[index];
        // A cell is queued again whenever a cheaper way to it turns up; the dearer entries come
        // out later and are dropped here.
        if (std::exchange(cell.isSettled, true)) continue;

        const Vec2 point = CenterOf(index);
        const auto offer = [&](Best& best, float stay, const Quarry* quarry) {
            const float lingering = stay > 0 ? forecast.DangerOfStaying(point, cell.time, stay) : 0;
            best.Offer(cell.cost + lingering * kRiskAversion, index, cell.exposure + lingering, quarry);
        };
        for (const Quarry& quarry : forecast.quarries) {
            // A cell knows only the time of its cheapest way, so waiting is never part of a plan.
            // The bot waits by hiding and searching again.
            if (quarry.IsReachedFrom(point, cell.time)) offer(attack, quarry.stay, &quarry);
        }
        // The first cell has a time of 0 and always qualifies, so there is always a plan to hide.
        if (cell.time < kFarthestHidingPlace && cell.cost < hide.cost) offer(hide, 1.5f, nullptr);

        const float danger = forecast.DangerAt(point, cell.time);
        for (const int dy : {-1, 0, 1}) {
            for (const int dx : {-1, 0, 1}) {
                const int neighbour = index + dy * columns + dx;
                const float step = kCellSize * Length(Vec2(dx, dy)) / speed;
                // At a speed of 2 a straight step takes 0.125 seconds. It costs that much in the
                // dark, but 2.625 where the danger is 1.
                const float cost = cell.cost + step * (1 + danger * kRiskAversion);
                if (!cells[neighbour].isWalkable || cost >= cells[neighbour].cost) continue;
                cells[neighbour] = {true, false, index, cell.time + step, cell.exposure + step * danger, cost};
                open.emplace(cost, neighbour);
            }
        }
    }

    // The plan points into `forecast.quarries`, so the forecast must outlive it.
    const auto planOf = [this](const Best& best) { return Plan{PathTo(best.cell), best.exposure, best.quarry}; };
    return {attack.quarry ? std::optional{planOf(attack)} : std::nullopt, planOf(hide)};
}

Vec2 Planner::CenterOf(int index) const { return origin + (Vec2(index % columns, index / columns) + 0.5f) * kCellSize; }

int Planner::NearestWalkable(Vec2 point) const {
    Best nearest;
    for (int index = 0; index < std::ssize(cells); ++index) {
        if (cells[index].isWalkable) nearest.Offer(Distance(CenterOf(index), point), index, 0, nullptr);
    }
    return nearest.cell;
}

std::vector<Vec2> Planner::PathTo(int index) const {
    std::vector<Vec2> path;
    // The first cell has -1 as its previous one, which ends the walk.
    for (; index >= 0; index = cells[index].previous) path.push_back(CenterOf(index));
    std::ranges::reverse(path);
    return path;
}

}  // namespace drive
