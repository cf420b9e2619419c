#pragma once

#include <optional>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

/// Packs boxes into a square, each as high up as it goes and then as far left, on the line that those already packed
/// leave below them. What lies under a box's overhang is given up.
class Skyline {
public:
    explicit Skyline(int size) : size(size), spans{{0, 0, size}} {}

    /// The top left corner of the box, or nothing when it does not fit.
    std::optional<glm::ivec2> Place(int width, int height);

private:
    /// From `x`, `width` pixels wide, what is packed reaches down to `bottom`.
    struct Span {
        int x;
        int bottom;
        int width;
    };

    void Fill(std::size_t first, int width, int bottom);

    int size;
    /// From left to right across the whole square.
    std::vector<Span> spans;
};

}  // namespace engine
