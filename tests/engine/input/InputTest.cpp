/*
 * Feeds pointer and back events into a test engine and reads off, frame by frame, what the game
 * gets to see. Events are queued and handed out over later frames, so the tests compare whole
 * strings of frames.
 */
#include <gmock/gmock.h>

#include "engine/input/Input.h"
#include "support/TestEngine.h"

namespace engine {
namespace {

using Kind = platform::InputEvent::Kind;

/// One letter a frame: Down, Held, Back or nothing.
std::string Watch(TestEngine& app, int frames) {
    std::string seen;
    for (int i = 0; i < frames; ++i) {
        app.Frames(1);
        const Input& input = Input::Instance();
        // Down is asked before held, so the first frame of a press shows as D whether or not it
        // also counts as held.
        seen += input.PointerDown() ? 'D' : input.PointerHeld() ? 'H' : input.BackReleased() ? 'B' : '.';
    }
    return seen;
}

void QueueTap(TestEngine& app, Vec2 point) {
    app.Send(Kind::PointerDown, point);
    app.Send(Kind::PointerUp, point);
}

TEST(Input, EvenTheShortestPressIsHeldForTwoFramesAndNoneIsLost) {
    TestEngine app;
    QueueTap(app, {});
    QueueTap(app, {});
    Input::Instance().Push({Kind::Back});

    // Both taps were queued at once, yet the second waits until the first has had its two frames
    // and its release, and Back waits for both.
    EXPECT_EQ(Watch(app, 8), "DH.DH.B.");
}

TEST(Input, APressThatBeginsOnAWidgetIsNoTouchInTheWorld) {
    TestEngine app;
    app.Create(R"(<canvas><widget size="200"/></canvas>)");
    app.Send(Kind::PointerDown, {});
    // Leaving the widget, which ends at 100, does not turn the press into a touch in the world:
    // where it began decides.
    app.Send(Kind::PointerMove, {300, 0});
    app.Send(Kind::PointerUp, {300, 0});
    QueueTap(app, {300, 0});

    EXPECT_EQ(Watch(app, 6), "...DH.");
}

TEST(Input, TheTopmostWidgetIsFoundByOrderGroupAndClip) {
    TestEngine app;
    app.Create(R"(<object>
        <canvas order="21"><widget name="upper" size="100"/></canvas>
        <canvas order="20"><widget name="lower" size="400"/></canvas>
        <canvas order="22">
          <canvasGroup blocksInput="false"><widget size="900"/></canvasGroup>
          <canvasGroup clips="true" interactable="false" size="50" pos="150 0"><widget name="cut" size="900"/></canvasGroup>
        </canvas></object>)");

    // The canvas of order 22 is on top, but its first group lets input through and its second is
    // clipped to x from 125 to 175. That leaves upper, which reaches to 50, and then lower, which
    // reaches to 200.
    EXPECT_EQ(Widget::At({}).widget->GetObject().name, "upper");
    EXPECT_EQ(Widget::At({100, 0}).widget->GetObject().name, "lower");
    EXPECT_EQ(Widget::At({150, 0}).widget->GetObject().name, "cut");
    EXPECT_FALSE(Widget::At({150, 0}).acts);
    EXPECT_FALSE(Widget::At({300, 0}).widget);
}

TEST(Input, NothingGetsThroughWhileItIsBlocked) {
    TestEngine app;
    auto& overlay = app.Create<Component>();
    Input::Instance().BlockWhileLive(overlay);
    QueueTap(app, {});
    Input::Instance().Push({Kind::Back});
    EXPECT_EQ(Watch(app, 2), "..");

    // What was sent during the block is dropped and not kept for later, so these two frames stay
    // empty.
    overlay.SetActive(false);
    EXPECT_EQ(Watch(app, 2), "..");
    QueueTap(app, {});
    EXPECT_EQ(Watch(app, 3), "DH.");
}

}  // namespace
}  // namespace engine
