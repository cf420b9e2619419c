/*
 * Packs boxes into a square from the top down, tracking how low each stretch of x is filled. Place
 * picks the highest spot and Fill records it, keeping the spans in order of x.
 */
#include "engine/render/Skyline.h"

#include <algorithm>

namespace engine {

std::optional<glm::ivec2> Skyline::Place(int width, int height) {
    std::optional<std::size_t> best;
    int bestTop = 0;
    for (std::size_t first = 0; first < spans.size() && spans[first].x + width <= size; ++first) {
        int top = 0;
        for (std::size_t span = first; span < spans.size() && spans[span].x < spans[first].x + width; ++span) {
            // Over bottoms 10 and 30 the box starts at 30, and the space under the 10 is lost.
            top = std::max(top, spans[span].bottom);
        }
        // On a tie the leftmost spot stays.
        if (top + height <= size && (!best || top < bestTop)) {
            best = first;
            bestTop = top;
        }
    }
    if (!best) return std::nullopt;
    glm::ivec2 corner{spans[*best].x, bestTop};
    Fill(*best, width, bestTop + height);
    return corner;
}

void Skyline::Fill(std::size_t first, int width, int bottom) {
    const int left = spans[first].x;
    const int right = left + width;
    // The spans that the box covers give way to it, and one that it covers in part keeps the rest.
    auto end = spans.begin() + static_cast<std::ptrdiff_t>(first);
    while (end != spans.end() && end->x + end->width <= right) ++end;
    // With `right` at 50, a span at 40 of width 30 becomes one at 50 of width 20. The width goes
    // first, as it needs the old x.
    if (end != spans.end() && end->x < right) {
        end->width -= right - end->x;
        end->x = right;
    }
    auto filled =
        spans.insert(spans.erase(spans.begin() + static_cast<std::ptrdiff_t>(first), end), {left, bottom, width});
    // Neighbours that reach as low are one span.
    if (filled != spans.begin() && std::prev(filled)->bottom == bottom) {
        std::prev(filled)->width += width;
        filled = std::prev(spans.erase(filled));
    }
    if (const auto next = std::next(filled); next != spans.end() && next->bottom == bottom) {
        filled->width += next->width;
        spans.erase(next);
    }
}

}  // namespace engine
