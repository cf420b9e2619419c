/*
 * Checks where layout groups put their children and how groups resize. The tests build a group
 * from markup, let a frame pass so that it is laid out, then compare positions and sizes. They
 * also cover nested groups around a changing text, and when a group leaves its children alone.
 */
#include <gmock/gmock.h>

#include "engine/ui/Text.h"
#include "support/TestEngine.h"

namespace engine {
namespace {

TEST(LayoutGroup, PlacesTheActiveChildrenWhateverTheirAnchorsAndPivots) {
    struct Case {
        std::string attributes;
        std::vector<Vec2> middles;
    };
    // Scale does not count towards the space taken: the row is 80 + 10 + 40 + 10 + 40 = 180 wide,
    // so it starts at -90 and its first middle is at -50. The grid centres its unfinished last
    // row.
    const Case cases[] = {{R"(flow="Row")", {{-50, 0}, {20, 0}, {70, 0}}},
                          {R"(flow="Row" align="top-left" padding="5")", {{-155, 175}, {-85, 185}, {-35, 185}}},
                          {R"(flow="Column" align="right")", {{160, 30}, {180, -10}, {180, -40}}},
                          {R"(flow="Grid" columns="2")", {{-45, 25}, {45, 25}, {0, -25}}}};
    TestEngine app;
    for (const auto& [attributes, middles] : cases) {
        Object& group = app.Create(R"(<layoutGroup size="400" spacing="10" )" + attributes + R"(>
            <object size="80 40" scale="2"/><object size="99" active="false"/>
            <object size="40 20" anchor="top-left" pivot="bottom-right"/><object size="40 20"/></layoutGroup>)");
        app.Frames(1);

        std::vector<Vec2> found;
        for (const Object* child : group.Children()) {
            if (child->IsActive()) found.push_back(child->ToWorld()(child->Box().Center()));
        }
        EXPECT_EQ(found, middles) << attributes;
    }
}

TEST(LayoutGroup, NestedGroupsFollowATextInTheSameFrame) {
    TestEngine app;
    Object& canvas = app.Create(R"(<canvas><layoutGroup name="outer" size="600 100" align="left" fit="Scale">
        <layoutGroup fit="Box"><object size="50"/><text name="price" text="1"/></layoutGroup>
        <object name="last" size="20" pivot="left"/></layoutGroup></canvas>)");
    Text& price = *canvas.Find("price")->Get<Text>();
    app.Frames(1);

    price.text = "1000000";
    app.Frames(1);
    // The outer group's left edge is at -300, and the 50 wide object and the text come before this
    // one.
    EXPECT_NEAR(canvas.Find("last")->Position().x, -250 + price.PreferredSize().x, 0.01);

    price.text = std::string(50, '0');
    app.Frames(1);
    // 50 digits are too wide for 600, so the outer group shrinks the whole row, 50 + 20 plus the
    // text, to fit.
    EXPECT_NEAR(canvas.Find("outer")->Scale().x * (70 + price.PreferredSize().x), 600, 0.01);
}

TEST(LayoutGroup, LeavesAMovedChildAloneUntilSomethingChanges) {
    TestEngine app;
    Object& group = app.Create(R"(<layoutGroup fit="Box"><object size="10"/><object size="10"/></layoutGroup>)");
    app.Frames(1);
    group.Child(0).SetLocalPosition({0, 70});
    app.Frames(1);
    EXPECT_EQ(group.Child(0).Position(), Vec2(0, 70));

    // Hiding a sibling is a change, so the group lays out again and takes back the child moved by
    // hand.
    group.Child(1).SetActive(false);
    app.Frames(1);
    EXPECT_EQ(group.Child(0).Position(), Vec2{});
    EXPECT_EQ(group.Size(), Vec2(10));
}

}  // namespace
}  // namespace engine
