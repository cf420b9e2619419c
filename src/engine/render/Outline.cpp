#include "engine/render/Outline.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace engine {
std::vector<Vec2> OutlineOf(const platform::Bitmap& bitmap, const platform::PixelRect& seen) {
    // A small picture changes few pixels whatever its bounds, and there are many to load.
    constexpr int kSmallest = 128 * 128;
    if (seen.width * seen.height < kSmallest) return {};
    std::vector<Vec2> points;
    for (int y = seen.y; y < seen.y + seen.height; ++y) {
        const platform::Pixel* row = &bitmap.pixels[static_cast<std::size_t>(y) * bitmap.width];
        int first = seen.x;
        const int end = seen.x + seen.width;
        while (first < end && row[first].a == 0) ++first;
        if (first == end) continue;
        int last = end - 1;
        while (row[last].a == 0) --last;
        const auto left = static_cast<float>(std::max(first - 1, seen.x));
        const auto right = static_cast<float>(std::min(last + 2, end));
        const auto top = static_cast<float>(std::max(y - 1, seen.y));
        const auto bottom = static_cast<float>(std::min(y + 2, seen.y + seen.height));
        points.insert(points.end(), {{left, top}, {right, top}, {left, bottom}, {right, bottom}});
    }
    if (points.empty()) return {};
    // The hull, turning one way all round: the lower chain and then the upper, from the leftmost point.
    std::ranges::sort(points, [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    std::vector<Vec2> hull;
    for (int pass = 0; pass < 2; ++pass) {
        const std::size_t start = hull.size();
        for (const Vec2& point : points) {
            while (hull.size() >= start + 2 && Cross(hull.back() - hull[hull.size() - 2], point - hull.back()) <= 0) {
                hull.pop_back();
            }
            hull.push_back(point);
        }
        hull.pop_back();
        std::ranges::reverse(points);
    }
    // Fewer corners, by the edge whose neighbours, drawn on until they meet, add the least.
    constexpr std::size_t kMostCorners = 16;
    while (hull.size() > kMostCorners) {
        const std::size_t count = hull.size();
        std::optional<std::pair<std::size_t, Vec2>> best;
        float least = std::numeric_limits<float>::max();
        for (std::size_t i = 0; i < count; ++i) {
            const Vec2& a = hull[i];
            const Vec2& b = hull[(i + 1) % count];
            const Vec2 before = a - hull[(i + count - 1) % count];
            const Vec2 after = hull[(i + 2) % count] - b;
            const float turn = Cross(before, after);
            if (turn <= 0) continue;
            const Vec2 met = a + (before * (Cross(b - a, after) / turn));
            const float added = std::abs(Cross(b - a, met - a)) / 2;
            if (added < least) {
                least = added;
                best = {i, met};
            }
        }
        if (!best) break;
        const auto [i, met] = *best;
        hull[i] = met;
        hull.erase(hull.begin() + static_cast<std::ptrdiff_t>((i + 1) % count));
    }
    float area = 0;
    for (std::size_t i = 0; i < hull.size(); ++i) area += Cross(hull[i], hull[(i + 1) % hull.size()]);
    constexpr float kWorthIt = 0.9f;
    if (hull.size() > kMostCorners ||
        std::abs(area) / 2 > kWorthIt * static_cast<float>(seen.width) * static_cast<float>(seen.height)) {
        return {};
    }
    const Vec2 size(bitmap.width, bitmap.height);
    for (Vec2& corner : hull) corner /= size;
    return hull;
}

}  // namespace engine
