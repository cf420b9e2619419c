#include <gmock/gmock.h>

#include "engine/text/Markup.h"

namespace engine {
namespace {

/// The letters, with the pure red ones as 'R' and those of any other colour as '*'.
std::string Shown(std::string_view markup) {
    std::string shown;
    for (const auto& [code, color] : ParseMarkup(markup)) {
        shown += !color ? static_cast<char>(code) : *color == Color{1, 0, 0} ? 'R' : '*';
    }
    return shown;
}

TEST(Markup, TagsColourWhatTheyEnclose) {
    const std::pair<const char*, const char*> cases[] = {
        {"a<color=yellow>b</color>c", "a*c"},        {"<COLOR=Green>b</Color>c", "*c"},
        {"<color=#FF0000>b</color>", "R"},           {"<color=\"#ff0000\">a<color=red>b</color>c</color>d", "R*Rd"},
        {"1 < 2 <color=#ff0000>open", "1 < 2 RRRR"}, {"a\r\nb", "a\nb"}};
    for (const auto& [markup, shown] : cases) EXPECT_EQ(Shown(markup), shown) << markup;
}

TEST(Markup, BrokenTagsAreShownAsTheyStand) {
    for (const char* broken : {"<color=mauve>a</color>", "<color=#12>a", "<color=#gggggg>", "<color=\">", "<color=>",
                               "<color=red", "a</color>", "<b>", "<>", "<"}) {
        EXPECT_EQ(Shown(broken), broken);
    }
}

// The publisher's notice can be long; its cost is measured by the fuzzer of its replies.
TEST(Markup, ALongRunOfOpeningBracketsIsText) {
    const std::string brackets(300'000, '<');
    EXPECT_EQ(Shown(brackets + "<color=#ff0000>a"), brackets + "R");
    EXPECT_EQ(Shown(brackets + "x>"), brackets + "x>");
}

}  // namespace
}  // namespace engine
