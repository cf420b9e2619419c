#pragma once

#include <algorithm>
#include <cmath>

#include <glm/vec2.hpp>

namespace engine {

/// World y points up. A rotation is in degrees, counterclockwise, and rotation 0 faces up.
using Vec2 = glm::vec2;

constexpr float kPi = 3.14159265358979f;

constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / kPi); }
constexpr float Clamp01(float value) { return std::clamp(value, 0.f, 1.f); }

/// Not clamped, and exact at both ends.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from * (1 - t) + to * t;
}

inline float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
inline float Length(Vec2 v) { return std::sqrt(Dot(v, v)); }
inline float Distance(Vec2 a, Vec2 b) { return Length(b - a); }

/// The zero vector stays zero.
inline Vec2 Normalized(Vec2 v) {
    const float length = Length(v);
    return length > 1e-6f ? v / length : Vec2{};
}

inline Vec2 Rotated(Vec2 v, float degrees) {
    const float cos = std::cos(Radians(degrees));
    const float sin = std::sin(Radians(degrees));
    return {v.x * cos - v.y * sin, v.x * sin + v.y * cos};
}

/// The unit vector that something of this rotation faces.
inline Vec2 Facing(float rotation) { return Rotated({0, 1}, rotation); }

/// The rotation that faces along `direction`.
inline float Heading(Vec2 direction) { return Degrees(std::atan2(-direction.x, direction.y)); }

/// From 0 to 180 degrees.
inline float AngleBetween(Vec2 a, Vec2 b) { return Degrees(std::atan2(std::abs(Cross(a, b)), Dot(a, b))); }

/// The shorter turn between two rotations, from -180 to 180 degrees.
inline float DeltaAngle(float from, float to) { return std::remainder(to - from, 360.f); }

/// The rotation a fraction (clamped) of the way along the shorter turn.
inline float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

inline float MoveTowards(float from, float to, float step) {
    return std::abs(to - from) <= step ? to : from + std::copysign(step, to - from);
}

inline Vec2 MoveTowards(Vec2 from, Vec2 to, float step) {
    const float distance = Distance(from, to);
    return distance <= step ? to : from + (to - from) * (step / distance);
}

struct Rect {
    Vec2 min;
    Vec2 max;

    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.f; }

    /// The point at these fractions of the width and height.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }

    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Rect Grown(float margin) const { return {min - margin, max + margin}; }

    Rect Intersection(const Rect& other) const {
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }

    /// Grows to hold `p`.
    void Include(Vec2 p) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }

    bool operator==(const Rect&) const = default;
};

}  // namespace engine
