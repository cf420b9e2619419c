#pragma once

#include <cstdint>

namespace drive {

class Driver;

/// Taps, drags and presses the back key at random for that many seconds, favouring buttons. It never confirms quitting.
/// Its chance is its own, so the game's is as it would be for a player.
void RunMonkey(Driver& driver, double seconds, std::uint64_t seed);

}  // namespace drive
