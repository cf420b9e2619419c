/*
 * Paints simple shapes into bitmaps and checks the polygons derived from them. SeenPart gives the
 * box that OutlineOf works in, and FootprintOf builds its triangles from the bitmap, that box and
 * the outline. Corners are fractions of the picture's side, so the tests scale them to pixels
 * before they measure. One test checks that the outline holds enough, the other that the footprint
 * covers each needed point exactly once.
 */
#include <cmath>
#include <functional>

#include <glm/common.hpp>
#include <gmock/gmock.h>

#include "engine/render/Outline.h"

namespace engine {
namespace {

// A square picture of this side, faintly seen where `isSeen` holds at a pixel's middle.
platform::Bitmap Painted(int side, const std::function<bool(float x, float y)>& isSeen) {
    platform::Bitmap bitmap(side, side);
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            // An alpha of 40 is faint but not clear, so the outline must hold such pixels as well
            // as solid ones.
            if (isSeen(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f)) bitmap.At(x, y) = {9, 9, 9, 40};
        }
    }
    return bitmap;
}

// Every pixel that is not clear, and as far as smooth sampling reaches beyond it, lies within the outline.
TEST(Outline, HoldsAllThatSamplingReadsOfAPictureAndNoMoreCornersThanSixteen) {
    struct Case {
        const char* name;
        std::function<bool(float x, float y)> isSeen;
        bool hasOutline;
    };
    // The last three get no outline: the small disc is round, but its box is only 32 pixels a
    // side; the box fills its own bounds; and the last picture is clear. The two specks have a
    // mostly empty box, which one outline must span from corner to corner.
    const std::vector<Case> cases{
        {"disc", [](float x, float y) { return (x - 80) * (x - 80) + (y - 80) * (y - 80) < 72 * 72; }, true},
        {"slanted beam", [](float x, float y) { return std::abs(x - 16 - (y * 0.6f)) < 6 + (y * 0.1f); }, true},
        {"corner triangle", [](float x, float y) { return x + y < 200; }, true},
        {"two specks", [](float x, float y) { return (x < 3 && y < 3) || (x > 155 && y > 155); }, true},
        {"small disc", [](float x, float y) { return (x - 20) * (x - 20) + (y - 20) * (y - 20) < 16 * 16; }, false},
        {"box", [](float x, float y) { return x > 20 && x < 140 && y > 10 && y < 150; }, false},
        {"nothing", [](float /*x*/, float /*y*/) { return false; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const platform::Bitmap bitmap = Painted(160, c.isSeen);
        const platform::PixelRect seen = bitmap.SeenPart();
        const std::vector<Vec2> outline = OutlineOf(bitmap, seen);
        ASSERT_EQ(!outline.empty(), c.hasOutline);
        if (outline.empty()) continue;
        EXPECT_LE(outline.size(), 16U);
        // Holds for a convex outline in one winding only: the point must lie on the same side of
        // every edge, with a little slack for rounding. An outline wound the other way would fail
        // here.
        const auto isInside = [&](Vec2 point) {
            for (std::size_t i = 0; i < outline.size(); ++i) {
                const Vec2 a = outline[i] * 160.f;
                // The remainder joins the last corner to the first.
                const Vec2 b = outline[(i + 1) % outline.size()] * 160.f;
                if (Cross(b - a, point - a) < -1e-3f) return false;
            }
            return true;
        };
        for (int y = 0; y < bitmap.height; ++y) {
            for (int x = 0; x < bitmap.width; ++x) {
                if (bitmap.At(x, y).a == 0) continue;
                // The corners of the pixel's box grown by one, within the part that is seen.
                for (const Vec2& corner :
                     {Vec2(x - 1, y - 1), Vec2(x + 2, y - 1), Vec2(x - 1, y + 2), Vec2(x + 2, y + 2)}) {
                    // For pixel (10, 20) the grown box runs from 9 to 12 and from 19 to 22.
                    // Clamping matters at the rim, where the outline need not reach beyond the
                    // seen part.
                    const Vec2 within =
                        glm::clamp(corner, Vec2(seen.x, seen.y), Vec2(seen.x + seen.width, seen.y + seen.height));
                    ASSERT_TRUE(isInside(within)) << x << ", " << y;
                }
            }
        }
    }
}

// The footprint covers every point that sampling reads of a picture once and no point twice, and leaves out much of
// the outline where the picture is not convex.
TEST(Outline, FootprintCoversWhatSamplingReadsOnceAndLessThanTheOutlineOfRaysOrARing) {
    struct Case {
        const char* name;
        std::function<bool(float x, float y)> isSeen;
        bool isCut;
    };
    // The scaled angle goes up by 1 every 22.5 degrees, which makes 16 rays around a disc of
    // radius 30. Each ray reaches 0.2 to either side of a whole number, so it is 9 degrees wide.
    const auto rays = [](float x, float y) {
        const float dx = x - 100;
        const float dy = y - 100;
        const float angle = std::atan2(dy, dx) * 8 / 3.14159265f;
        const float distance = std::hypot(dx, dy);
        return distance < 30 || (distance < 98 && std::abs(angle - std::round(angle)) < 0.2f);
    };
    const std::vector<Case> cases{
        {"rays", rays, true},
        {"ring", [](float x, float y) { return std::abs(std::hypot(x - 100, y - 100) - 80) < 12; }, true},
        {"disc", [](float x, float y) { return std::hypot(x - 100, y - 90) < 90; }, false},
        {"slanted beam", [](float x, float y) { return std::abs(x - 20 - (y * 0.6f)) < 6 + (y * 0.1f); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const platform::Bitmap bitmap = Painted(200, c.isSeen);
        const platform::PixelRect seen = bitmap.SeenPart();
        const std::vector<Vec2> outline = OutlineOf(bitmap, seen);
        ASSERT_FALSE(outline.empty());
        const Footprint footprint = FootprintOf(bitmap, seen, outline);
        ASSERT_FALSE(footprint.triangles.empty());
        // The triangles are a flat list of indices into the corners, three to a triangle, so `i`
        // counts entries of that list and not corners.
        const auto corner = [&](std::size_t i) {
            return footprint.corners[static_cast<std::size_t>(footprint.triangles[i])] * 200.f;
        };
        float area = 0;
        for (std::size_t i = 0; i < footprint.triangles.size(); i += 3) {
            // Taken as absolute for each triangle, so their winding does not matter. The sum
            // equals the covered area only if no two overlap, which is checked further down.
            area += std::abs(Cross(corner(i + 1) - corner(i), corner(i + 2) - corner(i))) / 2;
        }
        float outlineArea = 0;
        for (std::size_t i = 0; i < outline.size(); ++i) {
            // The signed parts must be summed before the sign is dropped, as those of edges that
            // face the origin cancel the excess of the others.
            outlineArea += Cross(outline[i] * 200.f, outline[(i + 1) % outline.size()] * 200.f) / 2;
        }
        // Checked both ways: rays and ring must save over a fifth of the outline's area, while the
        // convex shapes must not fall below that mark.
        EXPECT_EQ(area < 0.8f * std::abs(outlineArea), c.isCut) << area << " of " << outlineArea;
        // No corner lies within the edge of another triangle, where the renderer would round the two apart.
        for (std::size_t i = 0; i < footprint.triangles.size(); ++i) {
            const Vec2 a = corner(i);
            // The next corner of the same triangle; the third goes back to the first, as from 5 to
            // 3.
            const Vec2 b = corner(i % 3 == 2 ? i - 2 : i + 1);
            for (const Vec2& fraction : footprint.corners) {
                const Vec2 point = fraction * 200.f;
                // Runs from 0 at a to 1 at b. Both ends are left out below, since a and b are
                // themselves among the corners, and neighbouring triangles share them.
                const float along = Dot(point - a, b - a) / Dot(b - a, b - a);
                ASSERT_FALSE(std::abs(Cross(b - a, point - a)) < 1e-3f * Length(b - a) && along > 1e-4f &&
                             along < 1 - 1e-4f)
                    << point.x << ", " << point.y;
            }
        }
        for (int y = seen.y; y < seen.y + seen.height; ++y) {
            for (int x = seen.x; x < seen.x + seen.width; ++x) {
                // Any pixel that one which is not clear touches is read by smooth sampling somewhere within it.
                bool isRead = false;
                // Walks the 3 by 3 block around the pixel: 5, for example, is the one to the
                // right, at x + 1 and y.
                for (int near = 0; near < 9; ++near) {
                    const int nearX = x - 1 + (near % 3);
                    const int nearY = y - 1 + (near / 3);
                    isRead |= nearX >= 0 && nearY >= 0 && nearX < 200 && nearY < 200 && bitmap.At(nearX, nearY).a != 0;
                }
                // The points are off centre and unlike each other so that they are unlikely to
                // fall on an edge. A point on an edge counts for neither triangle, and would look
                // like a gap.
                for (const Vec2& within : {Vec2(0.37f, 0.61f), Vec2(0.83f, 0.13f), Vec2(0.05f, 0.97f)}) {
                    const Vec2 point = Vec2(x, y) + within;
                    int covers = 0;
                    for (std::size_t i = 0; i < footprint.triangles.size(); i += 3) {
                        const float a = Cross(corner(i + 1) - corner(i), point - corner(i));
                        const float b = Cross(corner(i + 2) - corner(i + 1), point - corner(i + 1));
                        const float d = Cross(corner(i) - corner(i + 2), point - corner(i + 2));
                        // Inside means the same strict sign for all three edges, which accepts
                        // triangles of either winding.
                        covers += static_cast<int>((a > 0 && b > 0 && d > 0) || (a < 0 && b < 0 && d < 0));
                    }
                    // Two covers would blend a translucent point twice, so this holds for every
                    // pixel. One that is not read may be covered or left out.
                    ASSERT_LE(covers, 1) << x << ", " << y;
                    if (isRead) {
                        ASSERT_EQ(covers, 1) << x << ", " << y;
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace engine
