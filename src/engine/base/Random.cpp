/*
 * Turns a 64-bit state into repeatable draws, with one shared stream behind the free functions.
 */
#include "engine/base/Random.h"

namespace engine {

// SplitMix64.
std::uint32_t RandomStream::Next() {
    std::uint64_t mixed = state += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ mixed >> 30) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ mixed >> 27) * 0x94d049bb133111eb;
    return (mixed ^ mixed >> 31) >> 32;
}

int RandomStream::Range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    // Scales the 32-bit draw to the span: for 0 to 6, a draw of 0x80000000 gives 3. In 64 bits
    // even INT_MIN to INT_MAX does not overflow.
    return static_cast<int>(min + static_cast<std::int64_t>(Next() * span >> 32));
}

// The top 24 bits fit a float exactly, so the fraction stays below 1.
float RandomStream::Range(float min, float max) { return Lerp(min, max, static_cast<float>(Next() >> 8) * 0x1p-24f); }

namespace Random {
namespace {

RandomStream stream;

}  // namespace

void Seed(std::uint64_t seed) { stream = RandomStream{seed}; }

int Range(int min, int max) { return stream.Range(min, max); }

float Range(float min, float max) { return stream.Range(min, max); }

Vec2 InsideUnitSphere() {
    // Redraws until the point is inside, so the number of draws per call varies.
    while (true) {
        const Vec2 point{Range(-1.f, 1.f), Range(-1.f, 1.f)};
        const float depth = Range(-1.f, 1.f);
        if (Dot(point, point) + depth * depth <= 1) return point;
    }
}

}  // namespace Random
}  // namespace engine
