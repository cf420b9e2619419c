/*
 * Checks a TileCollider with rays and with a bullet that crosses it in one jump. The expected
 * distances follow from cells half a unit wide, with the object's position at the lower left
 * corner and the first row of cells on top.
 */
#include <gmock/gmock.h>

#include "engine/physics/Physics.h"
#include "support/TestEngine.h"

namespace engine {
namespace {

constexpr const char* kWalls = R"(<object name="walls" layer="8" pos="10 20">
    <TileMap columns="5" cells="1,1,1,1,1,
                                0,0,1,0,1,
                                0,0,0,0,1"><tile sprite="kit/solid"/></TileMap>
    <TileCollider/></object>)";

struct Bullet : Component {
    void OnContactEnter(Object& other) override { met.push_back(other.name); }

    std::vector<std::string> met;
};

TEST(TileCollider, StopsRaysAtFilledCellsWhereverTheMapIsPut) {
    TestEngine app;
    Object& walls = app.Create(kWalls);

    for (const Vec2& corner : {Vec2{10, 20}, Vec2{-3, 1}}) {
        // The ray is cast right after the move, with no frame between. It starts 1 left of the
        // map: at y 0.25 it runs to the last column at x 2, so the distance is 3.
        walls.SetPosition(corner);
        // Below the pillar, at it, and along the seam between it and the top row.
        for (const auto& [y, distance] : {std::pair{0.25f, 3.f}, {0.75f, 2.f}, {1.f, 1.f}}) {
            const std::optional<Hit> hit = Physics::Raycast(corner + Vec2{-1, y}, {1, 0}, 9, {8});
            ASSERT_TRUE(hit) << y;
            EXPECT_NEAR(hit->distance, distance, 1e-4) << y;
        }
    }
}

TEST(TileCollider, IsMetOnceAndInItsTurn) {
    TestEngine app;
    app.Create(R"(<circleCollider name="behind" pos="11.75 20.75" radius="0.2"/>)");
    app.Create(kWalls);
    app.Create(R"(<circleCollider name="before" pos="10.5 20.75" radius="0.2"/>)");
    // At 0.75 above the corner the bullet crosses the middle row, with filled cells from x 11 to
    // 11.5 and from 12 to 12.5. "walls" is still met once, at the first of them, and "behind" lies
    // in the gap after it. The order is that of the path, not of creation.
    Bullet& bullet = app.Create(R"(<circleCollider pos="9 20.75" radius="0.05" isTrigger="true"/>)").Add<Bullet>();
    app.Frames(1);

    bullet.GetObject().SetPosition({14, 20.75f});
    app.Frames(2);

    EXPECT_THAT(bullet.met, testing::ElementsAre("before", "walls", "behind"));
}

}  // namespace
}  // namespace engine
