/*
 * Turns authored text into typed values, and throws BadValue with the expected form when the text
 * does not fit. Numbers go through ParseWhole, and lists are cut by SplitList before their pieces
 * are parsed one by one.
 */
#include "engine/assets/ParseValue.h"

#include <charconv>

namespace engine {
namespace {

template <class Number, class... Base>
bool ParseWhole(std::string_view text, Number& value, Base... base) {
    // All of the text must be used up: "12px" fails, though it has already put 12 into `value`.
    // from_chars also refuses leading blanks and a plus sign.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base...);
    return error == std::errc{} && end == text.data() + text.size();
}

}  // namespace

// The pieces are views into `text`, which must outlive them. Split at commas, "a, ,b" gives "a"
// and "b".
std::vector<std::string_view> SplitList(std::string_view text, char separator) {
    constexpr std::string_view kBlank = " \t\r\n";
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        const std::string_view piece = text.substr(0, text.find(separator));
        // The last piece has no separator after it, so the step is held to what is left.
        text.remove_prefix(std::min(piece.size() + 1, text.size()));
        const auto first = piece.find_first_not_of(kBlank);
        if (first != std::string_view::npos) {
            pieces.push_back(piece.substr(first, piece.find_last_not_of(kBlank) + 1 - first));
        }
    }
    return pieces;
}

std::vector<float> ParseNumbers(std::string_view text) {
    std::vector<float> numbers;
    // Only spaces separate. Several in a row do no harm, but a tab between two numbers leaves them
    // in one piece, which is then rejected.
    for (const std::string_view piece : SplitList(text, ' ')) ParseValue(piece, numbers.emplace_back());
    return numbers;
}

void ParseValue(std::string_view text, std::string& value) { value = text; }

void ParseValue(std::string_view text, bool& value) {
    if (text != "true" && text != "false") throw BadValue("true or false");
    value = text == "true";
}

void ParseValue(std::string_view text, int& value) {
    if (!ParseWhole(text, value)) throw BadValue("a whole number");
}

void ParseValue(std::string_view text, float& value) {
    // from_chars accepts "inf" and "nan", which are turned away here.
    if (!ParseWhole(text, value) || !std::isfinite(value)) throw BadValue("a number");
}

void ParseValue(std::string_view text, Vec2& value) {
    const std::vector<float> numbers = ParseNumbers(text);
    if (numbers.empty() || numbers.size() > 2) throw BadValue("one or two numbers");
    // With a single number, front and back are the same element: "3" gives (3, 3), and "3 4" gives
    // (3, 4).
    value = {numbers.front(), numbers.back()};
}

void ParseValue(std::string_view text, Color& value) {
    const bool hasAlpha = text.size() == 9;
    std::uint32_t bits = 0;
    // The length is checked first, so text[0] is not reached for empty text.
    if ((text.size() != 7 && !hasAlpha) || text[0] != '#' || !ParseWhole(text.substr(1), bits, 16)) {
        throw BadValue("#rrggbb or #rrggbbaa");
    }
    // "#ff000080" leaves 0xff0000 for the colour after the shift, and 0x80 / 255, about 0.5, for
    // the alpha.
    value = hasAlpha ? Color::Hex(bits >> 8).WithAlpha(static_cast<float>(bits & 0xff) / 255) : Color::Hex(bits);
}

}  // namespace engine
