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

namespace {

/// The rows of a picture taken together when its footprint is first cut, before those that line up are joined.
constexpr int kBandRows = 8;
/// A footprint of more parts than this takes the renderer longer to set up than it spares.
constexpr std::size_t kMostParts = 64;
/// What it must spare of the picture's box to be worth its triangles, and what joining two parts may add to them.
constexpr float kWorthCutting = 0.9f;
constexpr float kJoinedGrowth = 1.03f;
/// Lines drawn this little further out than the pixels that they hold, so that rounding leaves none outside.
constexpr float kLeeway = 1.f / 64;

/// A part of a footprint: the rows from `top`, each with the first and the last column that it must hold, if any,
/// between a line on the left and one on the right.
struct Part {
    int top = 0;
    std::vector<std::pair<int, int>> rows;
    float left[2]{};
    float right[2]{};
    /// What the parts that it was joined from covered, as each band was first cut.
    float cutArea = 0;

    int Bottom() const { return top + static_cast<int>(rows.size()); }
    float LeftAt(float y) const { return left[0] + ((left[1] - left[0]) * (y - static_cast<float>(top)) / Height()); }
    float RightAt(float y) const {
        return right[0] + ((right[1] - right[0]) * (y - static_cast<float>(top)) / Height());
    }
    float Height() const { return static_cast<float>(rows.size()); }
    float Area() const { return (right[0] - left[0] + right[1] - left[1]) * Height() / 2; }
};

constexpr int kNone = -1;

// The line that lies on one side of the points and as near them as it can at the middle of the rows: an edge of their
// hull, in columns and rows. `side` is 1 for the left, where the line is less than every point, and -1 for the right.
void Fit(Part& part, float side, float (&ends)[2]) {
    std::vector<Vec2> points;
    for (std::size_t i = 0; i < part.rows.size(); ++i) {
        const auto [first, last] = part.rows[i];
        if (first == kNone) continue;
        const float x = side > 0 ? static_cast<float>(first) : static_cast<float>(last + 1);
        const auto y = static_cast<float>(part.top + static_cast<int>(i));
        for (const float edge : {y, y + 1}) {
            // As one row ends the next begins: the one further out holds.
            if (!points.empty() && points.back().y == edge) {
                points.back().x = side > 0 ? std::min(points.back().x, x) : std::max(points.back().x, x);
            } else {
                points.push_back({x, edge});
            }
        }
    }
    // The chain of the hull that faces the line's side, top down.
    std::vector<Vec2> chain;
    for (const Vec2& point : points) {
        while (chain.size() >= 2 && side * Cross(chain.back() - chain[chain.size() - 2], point - chain.back()) >= 0) {
            chain.pop_back();
        }
        chain.push_back(point);
    }
    const float middle = static_cast<float>(part.top) + (part.Height() / 2);
    std::size_t edge = 0;
    while (edge + 2 < chain.size() && chain[edge + 1].y < middle) ++edge;
    const Vec2 a = chain[edge];
    const Vec2 b = chain[std::min(edge + 1, chain.size() - 1)];
    const float slope = b.y > a.y ? (b.x - a.x) / (b.y - a.y) : 0;
    // Rounding may have left a point a little beyond the edge.
    float shift = 0;
    for (const Vec2& point : points) shift = std::max(shift, side * (a.x + (slope * (point.y - a.y)) - point.x));
    const auto top = static_cast<float>(part.top);
    for (int end = 0; end < 2; ++end) {
        const float y = end == 0 ? top : static_cast<float>(part.Bottom());
        ends[end] = a.x + (slope * (y - a.y)) - (side * (shift + kLeeway));
    }
}

void Fit(Part& part) {
    Fit(part, 1, part.left);
    Fit(part, -1, part.right);
}

// Whether two parts share no pixel: where their rows meet, one lies wholly to the left of the other.
bool AreApart(const Part& a, const Part& b) {
    const auto from = static_cast<float>(std::max(a.top, b.top));
    const auto to = static_cast<float>(std::min(a.Bottom(), b.Bottom()));
    if (from >= to) return true;
    const auto isLeftOf = [&](const Part& l, const Part& r) {
        return l.RightAt(from) < r.LeftAt(from) && l.RightAt(to) < r.LeftAt(to);
    };
    return isLeftOf(a, b) || isLeftOf(b, a);
}

// The rows of both, each holding what either must.
Part Joined(const Part& a, const Part& b) {
    Part joined;
    joined.top = std::min(a.top, b.top);
    joined.rows.assign(static_cast<std::size_t>(std::max(a.Bottom(), b.Bottom()) - joined.top), {kNone, kNone});
    for (const Part* part : {&a, &b}) {
        for (std::size_t i = 0; i < part->rows.size(); ++i) {
            const auto [first, last] = part->rows[i];
            if (first == kNone) continue;
            auto& row = joined.rows[i + static_cast<std::size_t>(part->top - joined.top)];
            row = row.first == kNone ? std::pair{first, last}
                                     : std::pair{std::min(row.first, first), std::max(row.second, last)};
        }
    }
    Fit(joined);
    return joined;
}

}  // namespace

Footprint FootprintOf(const platform::Bitmap& bitmap, const platform::PixelRect& seen, std::span<const Vec2> outline) {
    Footprint footprint;
    if (outline.empty()) return footprint;
    const Vec2 size(bitmap.width, bitmap.height);
    // The pixels that the box of one that is not clear, grown by one, reaches: along each row, then down the columns.
    const auto width = static_cast<std::size_t>(seen.width);
    const auto height = static_cast<std::size_t>(seen.height);
    std::vector<std::uint8_t> across(width * height);
    std::vector<std::uint8_t> isSeen(width + 2, 0);
    for (std::size_t y = 0; y < height; ++y) {
        const platform::Pixel* pixel =
            &bitmap.pixels[(static_cast<std::size_t>(seen.y) + y) * static_cast<std::size_t>(bitmap.width) +
                           static_cast<std::size_t>(seen.x)];
        for (std::size_t x = 0; x < width; ++x) isSeen[x + 1] = pixel[x].a;
        std::uint8_t* row = &across[y * width];
        for (std::size_t x = 0; x < width; ++x)
            row[x] = static_cast<std::uint8_t>((isSeen[x] | isSeen[x + 1] | isSeen[x + 2]) != 0);
    }
    std::vector<std::uint8_t> reached(width * height);
    for (std::size_t y = 0; y < height; ++y) {
        std::uint8_t* row = &reached[y * width];
        const std::uint8_t* above = &across[(y > 0 ? y - 1 : y) * width];
        const std::uint8_t* middle = &across[y * width];
        const std::uint8_t* below = &across[(y + 1 < height ? y + 1 : y) * width];
        for (std::size_t x = 0; x < width; ++x) row[x] = above[x] | middle[x] | below[x];
    }
    const auto isReached = [&](int x, int y) {
        return reached[(static_cast<std::size_t>(y) * width) + static_cast<std::size_t>(x)] != 0;
    };

    // Each band of rows, cut where no row reaches a column, with the parts that overlap taken together.
    std::vector<std::vector<Part>> bands;
    for (int top = 0; top < seen.height; top += kBandRows) {
        const int bottom = std::min(seen.height, top + kBandRows);
        std::vector<Part>& band = bands.emplace_back();
        const auto start = reached.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(top) * width);
        std::vector<std::uint8_t> anyInColumn(start, start + static_cast<std::ptrdiff_t>(width));
        for (int y = top + 1; y < bottom; ++y) {
            const std::uint8_t* row = &reached[static_cast<std::size_t>(y) * width];
            for (std::size_t x = 0; x < width; ++x) anyInColumn[x] |= row[x];
        }
        const auto isAny = [&](int x) { return anyInColumn[static_cast<std::size_t>(x)] != 0; };
        for (int x = 0; x < seen.width;) {
            if (!isAny(x)) {
                ++x;
                continue;
            }
            int end = x + 1;
            while (end < seen.width && isAny(end)) ++end;
            Part part;
            for (int y = top; y < bottom; ++y) {
                int first = x;
                while (first < end && !isReached(first, y)) ++first;
                if (first == end) {
                    part.rows.push_back({kNone, kNone});
                    continue;
                }
                int last = end - 1;
                while (!isReached(last, y)) --last;
                part.rows.push_back({first, last});
            }
            // Only the rows that hold something.
            part.top = top;
            while (part.rows.front().first == kNone) {
                part.rows.erase(part.rows.begin());
                ++part.top;
            }
            while (part.rows.back().first == kNone) part.rows.pop_back();
            Fit(part);
            // Lines drawn across a narrow gap may cross those of the part before.
            while (!band.empty() && !AreApart(band.back(), part)) {
                part = Joined(band.back(), part);
                band.pop_back();
            }
            part.cutArea = part.Area();
            band.push_back(std::move(part));
            x = end;
        }
    }

    // A part joins the one below it where each meets only the other, the two line up, and no other is in the way.
    std::vector<Part> parts;
    for (std::vector<Part>& band : bands) {
        for (Part& part : band) {
            const auto meets = [&](const Part& above, const Part& below) {
                return above.Bottom() == below.top &&
                       std::min(above.right[1], below.right[0]) > std::max(above.left[1], below.left[0]);
            };
            std::optional<std::size_t> above;
            int meetings = 0;
            for (std::size_t i = 0; i < parts.size(); ++i) {
                if (meets(parts[i], part)) {
                    above = i;
                    ++meetings;
                }
            }
            if (meetings == 1 &&
                std::ranges::count_if(band, [&](const Part& other) { return meets(parts[*above], other); }) == 1) {
                Part joined = Joined(parts[*above], part);
                const bool isClear =
                    std::ranges::all_of(
                        parts,
                        [&](const Part& other) { return &other == &parts[*above] || AreApart(joined, other); }) &&
                    std::ranges::all_of(band,
                                        [&](const Part& other) { return &other == &part || AreApart(joined, other); });
                joined.cutArea = parts[*above].cutArea + part.cutArea;
                if (isClear && joined.Area() <= joined.cutArea * kJoinedGrowth) {
                    parts[*above] = std::move(joined);
                    continue;
                }
            }
            parts.push_back(part);
        }
    }

    // Each part within the picture's columns, and the corners on each row's line, where parts meet.
    const auto columns = static_cast<float>(seen.width);
    std::vector<std::vector<Vec2>> polygons;
    std::vector<std::vector<float>> meetings(static_cast<std::size_t>(seen.height) + 1);
    float area = 0;
    for (const Part& part : parts) {
        const auto top = static_cast<float>(part.top);
        const auto bottom = static_cast<float>(part.Bottom());
        std::vector<Vec2> polygon{
            {part.left[0], top}, {part.right[0], top}, {part.right[1], bottom}, {part.left[1], bottom}};
        for (const float edge : {0.f, columns}) {
            const auto isIn = [&](const Vec2& point) { return edge == 0 ? point.x >= 0 : point.x <= columns; };
            std::vector<Vec2> clipped;
            for (std::size_t i = 0; i < polygon.size(); ++i) {
                const Vec2& a = polygon[i];
                const Vec2& b = polygon[(i + 1) % polygon.size()];
                if (isIn(a)) clipped.push_back(a);
                if (isIn(a) != isIn(b)) clipped.push_back({edge, a.y + ((b.y - a.y) * (edge - a.x) / (b.x - a.x))});
            }
            polygon = std::move(clipped);
        }
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const Vec2& corner = polygon[i];
            if (corner.y == top || corner.y == bottom) meetings[static_cast<std::size_t>(corner.y)].push_back(corner.x);
            area += Cross(corner, polygon[(i + 1) % polygon.size()]);
        }
        polygons.push_back(std::move(polygon));
    }
    area = std::abs(area) / 2;
    // Worth its triangles only where it leaves out much of the picture's box.
    if (parts.size() > kMostParts ||
        area >= kWorthCutting * static_cast<float>(seen.width) * static_cast<float>(seen.height)) {
        return footprint;
    }
    footprint.sparedShare = 1 - (area / (static_cast<float>(seen.width) * static_cast<float>(seen.height)));
    for (std::vector<float>& row : meetings) {
        std::sort(row.begin(), row.end());
        row.erase(std::unique(row.begin(), row.end()), row.end());
    }
    // A part has a corner wherever another meets it, so that the two share each edge whole and cover each pixel once.
    // Its triangles meet at its middle, so that none is flat.
    const Vec2 offset(seen.x, seen.y);
    for (const std::vector<Vec2>& polygon : polygons) {
        const auto middle = static_cast<int>(footprint.corners.size());
        Vec2 sum{};
        for (const Vec2& corner : polygon) sum += corner;
        footprint.corners.push_back((offset + (sum / static_cast<float>(polygon.size()))) / size);
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const Vec2& a = polygon[i];
            const Vec2& b = polygon[(i + 1) % polygon.size()];
            footprint.corners.push_back((offset + a) / size);
            if (a.y != b.y) continue;
            const std::vector<float>& row = meetings[static_cast<std::size_t>(a.y)];
            const auto add = [&](float x) {
                if (x > std::min(a.x, b.x) && x < std::max(a.x, b.x))
                    footprint.corners.push_back((offset + Vec2{x, a.y}) / size);
            };
            if (a.x < b.x) {
                std::for_each(row.begin(), row.end(), add);
            } else {
                std::for_each(row.rbegin(), row.rend(), add);
            }
        }
        const auto end = static_cast<int>(footprint.corners.size());
        for (int i = middle + 1; i < end; ++i) {
            footprint.triangles.insert(footprint.triangles.end(), {middle, i, i + 1 < end ? i + 1 : middle + 1});
        }
    }
    return footprint;
}

}  // namespace engine
