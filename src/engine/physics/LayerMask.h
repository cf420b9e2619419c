#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace engine {

/// A set of the layers that objects are on.
class LayerMask {
public:
    static constexpr int kLayerCount = 32;

    constexpr LayerMask() = default;
    constexpr LayerMask(std::initializer_list<int> layers) {
        for (const int layer : layers) Add(layer);
    }

    static constexpr LayerMask All() {
        LayerMask all;
        all.bits = ~all.bits;
        return all;
    }

    constexpr void Add(int layer) { bits |= Bit(layer); }
    constexpr bool Has(int layer) const { return (bits & Bit(layer)) != 0; }

private:
    static constexpr std::uint32_t Bit(int layer) { return layer >= 0 && layer < kLayerCount ? 1u << layer : 0; }

    std::uint32_t bits = 0;
};

/// Layer numbers separated by commas.
void ParseValue(std::string_view text, LayerMask& value);

}  // namespace engine
