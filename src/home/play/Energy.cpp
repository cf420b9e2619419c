/*
 * Keeps the energy count in step with the stored time at which the next unit is due. Spend starts
 * that clock when energy drops from full, and Refill has to be called repeatedly to add what is
 * due and start the clock again.
 */
#include "home/play/Energy.h"

#include <algorithm>

#include "core/data/DataManager.h"
#include "core/time/Steadwick.h"
#include "core/util/Saturating.h"

namespace game::Energy {
namespace {

using namespace std::chrono_literals;

void StartNextUnit() { DataManager::EnergySpawnLastTime.Set(Steadwick::Now() + 1min); }

}  // namespace

void Spend(int cost) {
    const bool wasFull = IsFull();
    DataManager::AddEnergy(SaturatingMultiply(cost, -1), true);
    // No time counts while it is full, so whatever due time is stored is stale.
    if (wasFull && !IsFull()) StartNextUnit();
}

bool IsFull() { return DataManager::Energy() >= DataManager::MaxEnergy(); }

void Refill() {
    if (IsFull()) return;
    if (const std::optional<DateTime> due = DataManager::EnergySpawnLastTime()) {
        const auto overdue = Steadwick::Now() - *due;
        if (overdue <= -1s) return;
        // At least one unit is missing here, so the clamp's bounds are in order. A unit due in
        // half a second divides to 0 and is raised to 1.
        const std::int64_t missing = std::int64_t{DataManager::MaxEnergy()} - DataManager::Energy();
        DataManager::AddEnergy(Saturated(std::clamp<std::int64_t>(overdue / 1min, 1, missing)), true);
    }
    StartNextUnit();
}

}  // namespace game::Energy
