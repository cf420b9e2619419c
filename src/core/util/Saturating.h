#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>

namespace game {

// For amounts that come from the save or from remote values, and so may be anything: the result stops at the ends of
// the range instead of wrapping round.

constexpr int Saturated(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}
constexpr int SaturatingAdd(int a, int b) { return Saturated(std::int64_t{a} + b); }
constexpr int SaturatingMultiply(int a, int b) { return Saturated(std::int64_t{a} * b); }

}  // namespace game
