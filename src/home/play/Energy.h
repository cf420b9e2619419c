#pragma once

/// What playing costs, and how it comes back: one unit a minute, up to `DataManager::MaxEnergy`.
namespace game::Energy {

/// Pays for a start that has been made. It does not ask whether there is enough.
void Spend(int cost);

bool IsFull();

/// Adds the units that have fallen due, and sets the time of the next.
void Refill();

}  // namespace game::Energy
