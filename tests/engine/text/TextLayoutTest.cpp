/*
 * Lays out short texts with the engine's font and checks line breaks, the font size chosen and the
 * pen positions. Sizes are compared as ranges, since they depend on the widths of the font's
 * letters.
 */
#include <gmock/gmock.h>

#include "engine/text/TextLayout.h"
#include "support/TestEngine.h"

namespace engine {
namespace {

/// The letters, with a bar wherever a new line begins.
std::string Lines(const TextLayout& layout) {
    std::string lines;
    for (std::size_t i = 0; i < layout.letters.size(); ++i) {
        // The y axis points upwards, so a smaller pen.y means a lower line. Spaces and line breaks
        // leave no letter of their own.
        if (i > 0 && layout.letters[i].pen.y < layout.letters[i - 1].pen.y) lines += '|';
        lines += static_cast<char>(layout.letters[i].letter.code);
    }
    return lines;
}

TEST(TextLayout, WrapsThenShrinksAndSplitsAWordOnlyAtTheSmallestSize) {
    struct Case {
        const char* text;
        Vec2 room;
        bool wrap;
        const char* lines;
        float smallest, largest;
    };
    // A room of 0 sets no limit on that axis. With 170 by 45, two lines at size 40 are too high,
    // so the text shrinks until one line holds it. At 66 wide the word shrinks to 20 and only then
    // splits, five letters to a line. In a room of 1 by 1 each line still gets one letter.
    const Case cases[] = {
        {"nnn nnn\nnn", {}, false, "nnnnnn|nn", 40, 40},     {"nnn nnn nn", {170, 0}, true, "nnnnnn|nn", 40, 40},
        {"nnn nnn nn", {170, 0}, false, "nnnnnnnn", 28, 33}, {"nnn nnn nn", {170, 45}, true, "nnnnnnnn", 28, 33},
        {"nnnnnnnn", {170, 0}, true, "nnnnnnnn", 30, 35},    {"nnnnnnnn", {66, 0}, true, "nnnnn|nnn", 20, 20},
        {"nnnnnnnn", {66, 0}, false, "nnnnnnnn", 20, 20},    {"nn", {1, 1}, true, "n|n", 20, 20}};
    TestEngine app;
    for (const auto& [text, room, wrap, lines, smallest, largest] : cases) {
        const auto layout = TextLayout::Of(text, {.fontSize = 40, .minFontSize = 20, .room = room, .wrap = wrap});
        SCOPED_TRACE(testing::Message() << text << " in " << room.x << " by " << room.y);
        EXPECT_EQ(Lines(layout), lines);
        EXPECT_GE(layout.fontSize, smallest);
        EXPECT_LE(layout.fontSize, largest);
    }
}

TEST(TextLayout, KernsPairsAndAlignsEachLine) {
    TestEngine app;
    const auto width = [](const char* text) { return TextLayout::Of(text, {.fontSize = 100}).size.x; };
    EXPECT_LT(width("AV"), width("A") + width("V") - 3);
    EXPECT_NEAR(width("nj"), width("n") + width("j"), 1);  // A tail that reaches back takes no room.

    const TextLayout right = TextLayout::Of("nnn\nn", {.fontSize = 100, .align = 1});
    // The line break has no letter, so index 3 is the lone n of the second line; aligned right, it
    // stands under the third n.
    EXPECT_NEAR(right.letters[3].pen.x, right.letters[2].pen.x, 0.01);
}

}  // namespace
}  // namespace engine
