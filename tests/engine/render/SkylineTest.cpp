#include <random>

#include <gmock/gmock.h>

#include "engine/render/Skyline.h"

namespace engine {
namespace {

// Letters and small pictures of all sizes come one by one. Until many in a row find no room, each lands inside the
// square and clear of the others, and together they fill most of it.
TEST(Skyline, PacksBoxesOfManySizesTightlyAndApart) {
    constexpr int kSize = 512;
    Skyline skyline(kSize);
    std::mt19937 random(7);
    std::uniform_int_distribution side(3, 60);
    struct Box {
        glm::ivec2 corner;
        glm::ivec2 size;
    };
    std::vector<Box> packed;
    int area = 0;
    for (int refused = 0; refused < 50;) {
        const glm::ivec2 size{side(random), side(random)};
        const std::optional<glm::ivec2> corner = skyline.Place(size.x, size.y);
        if (!corner) {
            ++refused;
            continue;
        }
        refused = 0;
        ASSERT_TRUE(corner->x >= 0 && corner->y >= 0 && corner->x + size.x <= kSize && corner->y + size.y <= kSize);
        for (const Box& other : packed) {
            const bool isApart = corner->x >= other.corner.x + other.size.x || other.corner.x >= corner->x + size.x ||
                                 corner->y >= other.corner.y + other.size.y || other.corner.y >= corner->y + size.y;
            ASSERT_TRUE(isApart) << packed.size();
        }
        packed.push_back({*corner, size});
        area += size.x * size.y;
    }
    EXPECT_GT(area, kSize * kSize * 3 / 4);
}

TEST(Skyline, TakesABoxAsLargeAsTheSquareOnlyWhileItIsEmpty) {
    Skyline skyline(64);
    EXPECT_EQ(skyline.Place(64, 64), glm::ivec2(0, 0));
    EXPECT_EQ(skyline.Place(1, 1), std::nullopt);

    Skyline halves(64);
    EXPECT_EQ(halves.Place(32, 64), glm::ivec2(0, 0));
    EXPECT_EQ(halves.Place(33, 1), std::nullopt);
    EXPECT_EQ(halves.Place(32, 64), glm::ivec2(32, 0));
}

}  // namespace
}  // namespace engine
