/*
 * Compares the polygon of a light cone with rays cast one by one through the same room, then
 * checks the drawn light by its pixels and the parsing of its material. The comparison rests on a
 * helper that measures the polygon's reach in a direction.
 */
#include <gmock/gmock.h>

#include "engine/assets/ParseValue.h"
#include "engine/light/LightCone.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "support/TestEngine.h"

namespace engine {
namespace {

/// How far the polygon reaches from its first point in a direction.
float ReachOf(const std::vector<Vec2>& polygon, Vec2 direction) {
    // The polygon is read as a fan of triangles round its first point, counter-clockwise. The
    // unequal comparisons give a direction along a shared edge to one triangle only. For a unit
    // direction the quotient is the distance to the outer edge: from (1, 0) to (0, 1), the
    // diagonal gives 1 / 1.414 = 0.707.
    for (std::size_t i = 2; i < polygon.size(); ++i) {
        const Vec2 from = polygon[i - 1] - polygon[0];
        const Vec2 to = polygon[i] - polygon[0];
        if (Cross(from, direction) >= 0 && Cross(direction, to) > 0)
            return Cross(from, to) / Cross(direction, to - from);
    }
    return 0;
}

TEST(LightCone, LightsExactlyWhatARayReaches) {
    TestEngine app;
    Object& room = app.Create(R"(<object>
        <boxCollider layer="8" pos="0 2.2" size="9 0.5"/>
        <boxCollider layer="8" pos="1 1.8" size="0.5 1.5" rot="35"/>
        <boxCollider layer="8" pos="-1 0.6" size="0.5"/>
        <boxCollider layer="8" pos="0.3 -2" size="0.03"/>
        <circleCollider layer="8" pos="1.4 -0.7" radius="0.3"/>
        <circleCollider layer="9" pos="0 1" radius="0.3"/>
        <lightCone name="light" LightRadius="2.8" shadowMask="8"/></object>)");
    Object& lamp = *room.Find("light");
    LightCone& light = *lamp.Get<LightCone>();

    struct Case {
        Vec2 eye;
        float heading;
        float angle;
    };
    // The last heading, 725, is two full turns and 5 degrees, so headings beyond one turn must
    // work too.
    for (const auto& [eye, heading, angle] :
         {Case{{0, 0}, 0, 80}, {{0.2f, 0.1f}, 190, 140}, {{-2, 1}, -75, 80}, {{0.1f, -0.3f}, 725, 360}}) {
        lamp.SetPosition(eye);
        lamp.SetRotation(heading);
        light.RangeAngle = angle;
        const std::vector<Vec2> polygon = light.LitPolygon();
        // The odd start keeps the bearings off the cone's edges at 40 and 70 degrees, where
        // rounding would decide between lit and dark.
        for (float bearing = -179.87f; bearing < 180; bearing += 0.25f) {
            const Vec2 direction = Facing(heading + bearing);
            const std::optional<Hit> hit = Physics::Raycast(eye, direction, 2.8f, {8});
            // Outside half the angle the reach is 0; inside it is the ray's hit or, without one,
            // the full radius. The circle on layer 9 is not in the mask and must cast no shadow.
            const float lit = std::abs(bearing) > angle / 2 ? 0 : hit ? hit->distance : 2.8f;
            ASSERT_NEAR(ReachOf(polygon, direction), lit, 0.02f) << heading << " + " << bearing;
        }
    }
}

TEST(LightCone, IsDrawnFadingOutwardInItsMaterialEvenFromOffScreen) {
    TestEngine app;
    Object& scene = app.Create(R"(<object><camera background="#000000"/>
        <boxCollider layer="8" pos="1 -3" size="1"/>
        <lightCone pos="0 -6" scale="3" LightRadius="6" shadowMask="8" material="#ff0000 0.6"/></object>)");
    const auto at = [&](Vec2 point) {
        const Vec2 pixel = Screen::Instance().ToPixels()(Camera::WorldToScreen(point));
        return app.Capture().At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    };

    EXPECT_GT(at({0, -5}).r, at({0, -1}).r + 60);
    // The light ends at y = -6 + 6 = 0, so the object's scale of 3 does not stretch the radius. Of
    // the dark points, the first is past that end, the second behind the box and the third beside
    // the cone.
    EXPECT_GT(at({0, -0.2f}).r, 90);
    for (const Vec2& dark : {Vec2{0, 0.1f}, {1.5f, -1.5f}, {-2, -4.5f}}) EXPECT_EQ(at(dark).r, 0) << dark.x;

    // With a falloff of 0 the colour stays at full strength along the way.
    scene.GetInChildren<LightCone>()->material = {{0, 1, 0}, 0};
    EXPECT_EQ(at({0, -1}).g, 255);
}

TEST(LightMaterial, RefusesWhatIsNotAColourAndAFalloff) {
    LightMaterial material;
    for (const char* text : {"", "0.5", "#ffe066 2", "#ffe066 0.5 1"}) {
        EXPECT_THROW(ParseValue(text, material), BadValue) << text;
    }
}

}  // namespace
}  // namespace engine
