#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>

#include "engine/base/Math.h"

namespace engine {

/// A stream of chance that is the same on every machine for the same seed.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : state(seed) {}

    /// From `min` up to but not including `max`; `min` when `max <= min`.
    int Range(int min, int max);
    float Range(float min, float max);

private:
    std::uint32_t Next();

    std::uint64_t state;
};

/// The game's one source of chance.
namespace Random {

void Seed(std::uint64_t seed);

int Range(int min, int max);
float Range(float min, float max);

/// A point in the unit sphere, seen from above: likelier near the centre than near the rim.
Vec2 InsideUnitSphere();

/// One of the items, of which there must be some.
template <class List>
auto& Pick(List& items) {
    if (std::empty(items)) throw std::out_of_range("there is nothing to pick from");
    return items[Range(0, static_cast<int>(std::size(items)))];
}

}  // namespace Random
}  // namespace engine
