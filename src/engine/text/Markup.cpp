#include "engine/text/Markup.h"

#include "engine/assets/ParseValue.h"
#include "platform/Utf8.h"

namespace engine {
namespace {

// Softer than the pure hues, which glare beside the art.
constexpr std::pair<std::string_view, Color> kNamedColors[] = {{"yellow", Color::Hex(0xffd83d)},
                                                               {"green", Color::Hex(0x6fe26b)},
                                                               {"red", Color::Hex(0xff5a64)},
                                                               {"white", kWhite}};

std::optional<Color> ColorFrom(std::string_view value) {
    if (value.size() >= 2 && value.starts_with('"') && value.ends_with('"')) value = value.substr(1, value.size() - 2);
    for (const auto& [name, color] : kNamedColors) {
        if (value == name) return color;
    }
    try {
        Color color;
        ParseValue(value, color);
        return color;
    } catch (const BadValue&) {
        return std::nullopt;
    }
}

/// Returns false for what is no tag.
bool ApplyTag(std::u32string_view between, std::vector<Color>& open) {
    std::string tag = platform::EncodeUtf8(between);
    for (char& byte : tag) {
        if (byte >= 'A' && byte <= 'Z') byte += 'a' - 'A';
    }
    if (tag == "/color" && !open.empty()) {
        open.pop_back();
        return true;
    }
    constexpr std::string_view kOpening = "color=";
    const std::optional<Color> color =
        tag.starts_with(kOpening) ? ColorFrom(tag.substr(kOpening.size())) : std::nullopt;
    if (color) open.push_back(*color);
    return color.has_value();
}

}  // namespace

std::vector<Letter> ParseMarkup(std::string_view text) {
    // The longest tag is color="#rrggbbaa". Longer stretches are not looked at, nor is each "<" before the same ">"
    // searched anew, so that a text from outside costs no more than its length.
    constexpr std::size_t kLongestTag = 32;
    constexpr std::size_t kNone = std::u32string::npos;
    const std::u32string codes = platform::DecodeUtf8(text);
    std::vector<Letter> letters;
    std::vector<Color> open;
    std::size_t nextClose = 0;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        if (codes[i] == '<' && nextClose != kNone && nextClose <= i) nextClose = codes.find('>', i);
        const std::size_t end = codes[i] == '<' ? nextClose : kNone;
        if (end != kNone && end - i - 1 <= kLongestTag && ApplyTag(codes.substr(i + 1, end - i - 1), open)) {
            i = end;
        } else if (codes[i] >= ' ' || codes[i] == '\n') {
            letters.push_back({codes[i], open.empty() ? std::nullopt : std::optional{open.back()}});
        }
    }
    return letters;
}

}  // namespace engine
