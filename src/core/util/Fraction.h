#pragma once

namespace game {

/// How far `have` goes toward `need`; more than 1 when it goes beyond. What needs nothing is complete.
constexpr float Fraction(int have, int need) {
    return need > 0 ? static_cast<float>(have) / static_cast<float>(need) : 1;
}

}  // namespace game
