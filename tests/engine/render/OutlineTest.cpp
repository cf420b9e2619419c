#include <functional>

#include <glm/common.hpp>
#include <gmock/gmock.h>

#include "engine/render/Outline.h"

namespace engine {
namespace {

// Every pixel that is not clear, and as far as smooth sampling reaches beyond it, lies within the outline.
TEST(Outline, HoldsAllThatSamplingReadsOfAPictureAndNoMoreCornersThanSixteen) {
    struct Case {
        const char* name;
        std::function<bool(float x, float y)> isSeen;
        bool hasOutline;
    };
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
        platform::Bitmap bitmap(160, 160);
        for (int y = 0; y < bitmap.height; ++y) {
            for (int x = 0; x < bitmap.width; ++x) {
                if (c.isSeen(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f))
                    bitmap.At(x, y) = {9, 9, 9, 40};
            }
        }
        const platform::PixelRect seen = bitmap.SeenPart();
        const std::vector<Vec2> outline = OutlineOf(bitmap, seen);
        ASSERT_EQ(!outline.empty(), c.hasOutline);
        if (outline.empty()) continue;
        EXPECT_LE(outline.size(), 16U);
        const auto isInside = [&](Vec2 point) {
            for (std::size_t i = 0; i < outline.size(); ++i) {
                const Vec2 a = outline[i] * 160.f;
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
                    const Vec2 within =
                        glm::clamp(corner, Vec2(seen.x, seen.y), Vec2(seen.x + seen.width, seen.y + seen.height));
                    ASSERT_TRUE(isInside(within)) << x << ", " << y;
                }
            }
        }
    }
}

}  // namespace
}  // namespace engine
