/*
 * Holds a colour as four floats, with arithmetic that does not clamp its results.
 */
#pragma once

#include <cstdint>

namespace engine {

/// Channels run from 0 to 1; the alpha is not premultiplied.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    // Reads 0xRRGGBB: 0xff8000 gives r 1, g 128/255 and b 0. Bits above the lowest 24 are ignored,
    // and alpha keeps its default of 1.
    static constexpr Color Hex(std::uint32_t rgb) {
        return {static_cast<float>(rgb >> 16 & 0xff) / 255, static_cast<float>(rgb >> 8 & 0xff) / 255,
                static_cast<float>(rgb & 0xff) / 255};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator*(const Color& tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    // Alphas add up too: two opaque colours give an alpha of 2 unless they are weighted first, as
    // in `Lerp`.
    constexpr Color operator+(const Color& other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    bool operator==(const Color&) const = default;
};

constexpr Color kWhite{1, 1, 1};
constexpr Color kGrey{0.5f, 0.5f, 0.5f};
constexpr Color kBlack{0, 0, 0};

}  // namespace engine
