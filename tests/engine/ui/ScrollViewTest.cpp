/*
 * Checks scrolling by dragging and by wheel over content longer than its view. The fixture builds
 * a vertical or horizontal list, stops game time and counts clicks on the button inside, so a test
 * can tell a tap from a drag. Content positions are measured from the middle of the view.
 */
#include <gmock/gmock.h>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "support/TestEngine.h"

namespace engine {
namespace {

/// A view 400 square on one button that is 1400 long.
struct List {
    explicit List(bool horizontal = false)
        : view(*app.Create(horizontal ? R"(<canvas><scrollView size="400" horizontal="true">
                                             <button name="content" size="1400 400"/></scrollView></canvas>)"
                                      : R"(<canvas><scrollView size="400">
                                             <layoutGroup name="content" flow="Column" fit="Box"><button size="400 1400"/>
                                             </layoutGroup></scrollView></canvas>)")
                    .GetInChildren<ScrollView>()),
          button(*view.GetObject().GetInChildren<Button>()) {
        button.onClick.Add(&button, [this] { ++clicks; });
        Time::SetScale(0);
        app.Frames(1);
    }

    Vec2 Position() const { return button.GetObject().Position(); }

    // Members are initialised in this order: view is created through app, and button is found
    // through view.
    TestEngine app;
    ScrollView& view;
    Button& button;
    int clicks = 0;
};

TEST(ScrollView, ADragTakesOverFromAButtonAndGlidesOnButAShakyTapStillClicks) {
    List list;
    // 1400 of content in a view of 400 leaves 1000 to scroll, so its middle runs from -500 at the
    // start to 500 at the end.
    EXPECT_EQ(list.Position().y, -500);
    // The button reaches down here, but the view ends at -200 and cuts off what can be pressed.
    EXPECT_FALSE(Widget::At({0, -300}).widget);

    list.app.Drag({}, {0, 8}, 4);
    EXPECT_EQ(list.clicks, 1);
    EXPECT_EQ(list.Position().y, -500);

    list.app.Drag({0, -50}, {0, 100}, 10);
    const float released = list.Position().y;
    list.app.Wait(3);
    EXPECT_EQ(list.clicks, 1);
    // The finger moves 150, from -50 to 100, which takes the content from -500 to about -350.
    EXPECT_NEAR(released, -350, 40);
    EXPECT_GT(list.Position().y, released + 50);
}

TEST(ScrollView, StopsAtBothEnds) {
    List list(true);
    list.app.Drag({-150, 0}, {150, 0}, 5);
    EXPECT_EQ(list.Position(), Vec2(500, 0));

    Input::Instance().Push({.kind = platform::InputEvent::Kind::Wheel, .x = 270, .y = 480, .wheel = -99});
    list.app.Frames(1);
    EXPECT_EQ(list.Position(), Vec2(-500, 0));

    list.view.ScrollToStart();
    EXPECT_EQ(list.Position(), Vec2(500, 0));
}

}  // namespace
}  // namespace engine
