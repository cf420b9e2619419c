/*
 * Checks the kit's buttons, toggles, sliders and text fields through simulated input. Widgets are
 * built from the kit's templates inside a canvas, then pressed, released or typed at, with frames
 * in between so that the input is handled. Callbacks record what was heard and in which order, and
 * the tests compare that record with the state of the widget's child objects.
 */
#include <gmock/gmock.h>

#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "support/TestEngine.h"

namespace engine {
namespace {

using Kind = platform::InputEvent::Kind;

// Puts the named kit template on a canvas of its own and returns the first T found in it. The
// markup in inside goes within the include, which lets a test set attributes such as a slider's
// value. The scene keeps the component, so the reference must not outlive app.
template <class T>
T& FromKit(TestEngine& app, const std::string& name, const std::string& inside = "") {
    return *app.Create("<canvas><include template=\"Kit/" + name + "\">" + inside + "</include></canvas>")
                .GetInChildren<T>();
}

TEST(Button, ClicksOnlyWhenItCanStillBeReachedAtTheRelease) {
    TestEngine app;
    auto& button = FromKit<Button>(app, "Button");
    Object& cover = app.Create(R"(<canvas order="1" active="false"><Widget/></canvas>)");
    int clicks = 0;
    button.onClick.Add(&button, [&] { ++clicks; });
    // Presses at the middle, runs meanwhile with the finger still down, then releases at the given
    // point. Returns the clicks heard and resets the count for the next case.
    const auto clicksWith = [&](Vec2 release, const std::function<void()>& meanwhile) {
        app.Send(Kind::PointerDown, {});
        app.Frames(3);
        meanwhile();
        app.Send(Kind::PointerUp, release);
        app.Frames(3);
        return std::exchange(clicks, 0);
    };

    EXPECT_EQ(clicksWith({100, 0}, [] {}), 1);
    EXPECT_EQ(clicksWith({300, 0}, [] {}), 0);
    EXPECT_EQ(clicksWith({}, [&] { button.interactable = false; }), 0);
    // The button was disabled by the case before, so this press starts on a disabled one, and
    // enabling it before the release does not make it a click. It also leaves the button enabled,
    // so that in the next case only the cover stands in the way.
    EXPECT_EQ(clicksWith({}, [&] { button.interactable = true; }), 0);
    EXPECT_EQ(clicksWith({}, [&] { cover.SetActive(true); }), 0);
}

// So that what a click would open can be read while the finger is still down.
TEST(Button, TellsOfAPressAsItStartsWhetherOrNotItEndsInAClick) {
    TestEngine app;
    auto& button = FromKit<Button>(app, "Button");
    std::string heard;
    button.onPress.Add(&button, [&] { heard += "press "; });
    button.onClick.Add(&button, [&] { heard += "click "; });
    const auto tap = [&](Vec2 release) {
        app.Send(Kind::PointerDown, {});
        app.Frames(1);
        const std::string down = heard;
        app.Frames(2);
        app.Send(Kind::PointerUp, release);
        app.Frames(3);
        return down + "| " + std::exchange(heard, "");
    };

    // Left of the bar is what was heard with the finger still down, right of it everything up to
    // the release.
    EXPECT_EQ(tap({}), "press | press click ");
    EXPECT_EQ(tap({300, 0}), "press | press ");
}

TEST(Button, ItsFaceGivesAndGreysWhileTheGameIsPausedAndItsOwnScaleIsLeftAlone) {
    TestEngine app;
    auto& button = FromKit<Button>(app, "Button");
    Object& face = *button.GetObject().Find("face");
    button.GetObject().SetScale(1.2f);
    Time::SetScale(0);

    app.Send(Kind::PointerDown, {});
    app.Frames(6);
    EXPECT_LT(face.Scale().x, 0.95f);
    app.Send(Kind::PointerUp, {});
    app.Wait(0.3);
    EXPECT_EQ(face.Scale().x, 1);
    EXPECT_EQ(button.GetObject().Scale().x, 1.2f);

    // Blue less red is large on the coloured face and small on a grey one, however bright it is.
    const auto blueness = [&] {
        const platform::Pixel middle = app.Capture().At(270, 480);
        return middle.b - middle.r;
    };
    EXPECT_GT(blueness(), 100);
    button.interactable = false;
    app.Frames(1);
    EXPECT_LT(blueness(), 50);
}

TEST(Toggle, ReportsEachChangeOnceAndBeforeTheClick) {
    TestEngine app;
    auto& toggle = FromKit<Toggle>(app, "Tab");
    const Object& checkmark = *toggle.GetObject().Find("checkmark");
    std::string heard;
    toggle.onValueChanged.Add(&toggle, [&](bool isOn) { heard += isOn ? "on " : "off "; });
    toggle.onClick.Add(&toggle, [&] { heard += "click "; });
    EXPECT_FALSE(checkmark.IsActive());

    app.TapScreen({});
    EXPECT_TRUE(checkmark.IsActive());
    // It is on already, so this is not reported. The change after it is, but without a click.
    toggle.SetOn(true);
    toggle.SetOn(false);
    EXPECT_EQ(heard, "on click off ");
}

TEST(Slider, FillsItsImageInTheSameFrame) {
    TestEngine app;
    auto& slider = FromKit<Slider>(app, "Bar", R"(<Slider value="0.25"/>)");
    const auto fill = slider.GetObject().Find("fill")->Get<Image>();
    // No frame has passed yet: the value from the markup is applied as the widget is built.
    EXPECT_EQ(fill->fill, 0.25f);

    slider.value = 0.5f;
    app.Frames(1);
    EXPECT_EQ(fill->fill, 0.5f);
}

TEST(TextInput, TakesWholeLettersUpToItsLimitOnceItIsPressed) {
    TestEngine app;
    auto& field = FromKit<TextInput>(app, "TextInput", R"(<TextInput maxLength="4"/>)");
    Object& object = field.GetObject();
    const auto type = [&](Kind kind, const std::string& text = "") {
        Input::Instance().Push({.kind = kind, .text = text});
        app.Frames(1);
        return field.Value();
    };

    // Not pressed yet, so the field does not take the text.
    EXPECT_EQ(type(Kind::Text, "x"), "");
    app.TapScreen({});
    EXPECT_EQ(type(Kind::Erase), "");
    EXPECT_TRUE(object.Find("placeholder")->IsActive());
    const float caretAtStart = object.Find("caret")->Position().x;

    EXPECT_EQ(type(Kind::Text, "a\tЯ"), "aЯ");
    // The limit counts letters, not bytes: two of the three fit after the first two, though each
    // takes several bytes in UTF-8. Erase likewise removes a whole letter.
    EXPECT_EQ(type(Kind::Text, "ệệệ"), "aЯệệ");
    EXPECT_EQ(type(Kind::Erase), "aЯệ");
    EXPECT_EQ(object.Find("label")->Get<Text>()->text, "aЯệ");
    EXPECT_FALSE(object.Find("placeholder")->IsActive());
    EXPECT_TRUE(object.Find("caret")->IsActive());
    EXPECT_GT(object.Find("caret")->Position().x, caretAtStart + 40);
}

}  // namespace
}  // namespace engine
