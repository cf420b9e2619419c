/*
 * Checks drawn text by the box around its pixels, telling letters from outline by colour. The
 * tests cover centring, size in the world, changes of text and box, and glyphs that no longer fit
 * one atlas page. Setting the text is enough: the next capture or measurement already follows it.
 */
#include <gmock/gmock.h>

#include "engine/ui/Ink.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

TEST(Text, CapitalsAreCentredInsideAnEvenOutlineThatKeepsItsOwnColour) {
    TestEngine app;
    app.Create(
        R"(<canvas><text text="HH" fontSize="100" outline="10" color="#00ff00" outlineColor="#ff0000"/></canvas>)");

    const Rect letters = InkOf(app, {0, 1, 0});
    EXPECT_LT(Length(letters.Center()), 2);
    EXPECT_NEAR(letters.Size().y, 73, 2);
    EXPECT_LT(Mismatch(InkOf(app, {1, 0, 0}), letters.Grown(10)), 2.5);
}

TEST(Text, IsAsLargeInTheWorldAsTheArtBesideIt) {
    TestEngine app;
    app.Create(R"(<text text="H" fontSize="128"><Camera orthographicSize="6.4"/></text>)");
    // At 128 units of art to one world unit this letter is 1 unit in size, which the camera shows
    // as 100 points, so its height matches that of the capitals at size 100.
    EXPECT_NEAR(InkOf(app, kWhite).Size().y, 73, 2);
}

TEST(Text, FollowsChangesOfItsTextAndItsBox) {
    TestEngine app;
    const auto label = app.Create(R"(<canvas><text text="1" fontSize="60" size="300 80" align="Left"/></canvas>)")
                           .GetInChildren<Text>();
    EXPECT_LT(InkOf(app, kWhite).max.x, -100);

    // The tags are dropped from the plain text, and the byte that is not valid UTF-8 becomes
    // U+FFFD.
    label->text = "Уровень <color=#ff0000>cấp độ</color> \xff";
    EXPECT_EQ(label->PlainText(), "Уровень cấp độ \ufffd");
    EXPECT_GT(InkOf(app, {1, 0, 0}).min.x, -20);
    EXPECT_LE(label->Bounds().Size().x, 301);

    const Vec2 preferred = label->PreferredSize();
    EXPECT_GT(preferred.x, 400);
    label->GetObject().SetSize(preferred);
    EXPECT_EQ(label->Bounds().Size(), preferred);
}

TEST(Text, LettersStayRightWhenTheyOutgrowAPageOfTheAtlas) {
    TestEngine app;
    const auto label = app.Create(R"(<canvas><text fontSize="200"/></canvas>)").GetInChildren<Text>();
    const auto inkOf = [&](const char* text) {
        label->text = text;
        return InkOf(app, kWhite);
    };
    const Rect first = inkOf("H");
    // H is left out, so the glyph read next is the one drawn before the other 61 needed more room.
    inkOf("ABCDEFGIJKLMNOPQRSTUVWXYZ0123456789abcdefghijklmnopqrstuvwxyz");

    EXPECT_EQ(inkOf("H"), first);
    EXPECT_LT(Mismatch(inkOf("Н"), first), 2);  // Its Cyrillic twin, on a later page.
}

}  // namespace
}  // namespace engine
