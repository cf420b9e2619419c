/*
 * Checks rays, swept circles and overlap tests against small scenes, and the parsing of layer
 * masks. No test here runs a frame, so the queries must work from the current positions, layers
 * and enabled states of the objects.
 */
#include <gmock/gmock.h>

#include "engine/assets/ParseValue.h"
#include "engine/physics/Physics.h"
#include "support/TestEngine.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Keeps the order of the hits, which the tests compare as well.
std::vector<std::string> Names(const std::vector<Hit>& hits) {
    std::vector<std::string> names;
    for (const Hit& hit : hits) names.push_back(hit.object->name);
    return names;
}

TEST(Raycast, FindsTheNearestColliderOnTheMaskedLayers) {
    TestEngine app;
    // Scale makes the ball's radius 0.5. Turned by 90 degrees, the plank spans x from 2.75 to 3.25
    // and y from -1 to 1, so a ray at 0.9 hits it and one at 1.1 passes over.
    app.Create(R"(<object>
        <circleCollider name="ball" layer="8" pos="5 0" radius="0.25" scale="2"/>
        <boxCollider name="plank" layer="8" pos="3 0" size="2 0.5" rot="90"/>
        <circleCollider name="player" layer="9" pos="1 0" radius="0.2" isTrigger="true"/></object>)");
    struct Case {
        Vec2 origin;
        Vec2 direction;
        float reach;
        LayerMask mask;
        std::string name;
        float distance;
    };
    // Distances are in world units even for the direction {7, 0}. A ray that starts inside a
    // collider hits it at 0, triggers are hit like solid colliders, and a direction of zero hits
    // nothing. An empty name stands for no hit.
    for (const Case& ray : {Case{{0, 0}, {7, 0}, 9, {8}, "plank", 2.75f},
                            {{0, 0}, {1, 0}, 9, {8, 9}, "player", 0.8f},
                            {{0, 0.9f}, {1, 0}, 9, {8}, "plank", 2.75f},
                            {{0, 1.1f}, {1, 0}, 9, {8}, "", 0},
                            {{0, 0}, {1, 0}, 2.7f, {8}, "", 0},
                            {{9, 0}, {-1, 0}, 9, {8}, "ball", 3.5f},
                            {{3, 0}, {1, 0}, 9, {8}, "plank", 0},
                            {{0, 0}, {0, 0}, 9, {8, 9}, "", 0}}) {
        SCOPED_TRACE(testing::Message() << ray.origin.x << ", " << ray.origin.y << " to " << ray.name);
        const std::optional<Hit> hit = Physics::Raycast(ray.origin, ray.direction, ray.reach, ray.mask);
        EXPECT_EQ(hit ? hit->object->name : "", ray.name);
        if (!hit) continue;
        EXPECT_NEAR(hit->distance, ray.distance, 1e-4);
        EXPECT_LT(Distance(hit->point, ray.origin + Normalized(ray.direction) * ray.distance), 1e-4);
    }
}

TEST(CircleQueries, SeeThingsAsTheyAreWithoutAFrameBetween) {
    TestEngine app;
    Object& far = app.Create(R"(<circleCollider name="far" layer="9" pos="4 0" radius="0.2"/>)");
    Object& near = app.Create(R"(<boxCollider name="near" layer="9" pos="2 1" size="1"/>)");

    const std::vector<Hit> hits = Physics::CircleCastAll({}, 0.6f, {1, 0}, 5, {9});
    // Sorted by distance, not by creation, as "far" was created first. It is touched at 4 - 0.2 -
    // 0.6 = 3.2.
    ASSERT_THAT(Names(hits), ElementsAre("near", "far"));
    EXPECT_NEAR(hits[1].distance, 3.2f, 0.002f);
    EXPECT_THAT(Physics::CircleCastAll({}, 0.6f, {}, 5, {9}), IsEmpty());

    const auto around = [] { return Names(Physics::OverlapCircle({}, 2, {9})); };
    EXPECT_THAT(around(), ElementsAre("near"));
    // The centre is now 2.26 away, so the circle begins at 2.06, just out of reach, although the
    // corner of its bounding box is within 2. At {1.5, 1.5} it begins at 1.92. The result is not
    // sorted by distance: the box is nearer, at 1.58.
    far.SetPosition({1.6f, 1.6f});
    EXPECT_THAT(around(), ElementsAre("near"));
    far.SetPosition({1.5f, 1.5f});
    EXPECT_THAT(around(), ElementsAre("far", "near"));
    far.layer = 0;
    near.Get<Collider>()->SetEnabled(false);
    EXPECT_THAT(around(), IsEmpty());
}

TEST(LayerMask, RefusesLayersThatDoNotExist) {
    LayerMask mask;
    // One bad entry refuses the whole list, even after a valid layer.
    for (const char* text : {"32", "-1", "8, walls"}) EXPECT_THROW(ParseValue(text, mask), BadValue) << text;
}

}  // namespace
}  // namespace engine
