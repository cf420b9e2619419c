/*
 * Converts between UTF-8 bytes and code points. Decoding takes one letter at a time off the front
 * of the text, and one byte where no letter can be read, so each pass shortens the text and the
 * loop ends. Both directions share one length rule.
 */
#include "platform/Utf8.h"

#include <bit>
#include <optional>

namespace platform {
namespace {

constexpr char32_t kReplacement = 0xfffd;

std::size_t EncodedLength(char32_t letter) { return letter < 0x80 ? 1 : letter < 0x800 ? 2 : letter < 0x10000 ? 3 : 4; }

std::optional<char32_t> FirstLetter(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    if (lead < 0x80) return lead;
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    // A stray continuation byte has one leading 1 bit and f8 or above has at least five, so
    // neither can begin a letter.
    if (length < 2 || length > 4 || length > text.size()) return std::nullopt;

    char32_t letter = lead & (0x7f >> length);
    for (const char byte : text.substr(1, length - 1)) {
        if ((byte & 0xc0) != 0x80) return std::nullopt;
        letter = letter << 6 | (byte & 0x3f);
    }
    const bool isSurrogate = letter >= 0xd800 && letter <= 0xdfff;
    // This refuses overlong forms: c0 80 decodes to 0, which needs one byte and not two.
    if (EncodedLength(letter) != length || isSurrogate || letter > 0x10ffff) return std::nullopt;
    return letter;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string letters;
    while (!text.empty()) {
        const std::optional<char32_t> letter = FirstLetter(text);
        letters += letter.value_or(kReplacement);
        text.remove_prefix(letter ? EncodedLength(*letter) : 1);
    }
    return letters;
}

std::string EncodeUtf8(std::u32string_view letters) {
    constexpr char32_t kLeads[] = {0, 0xc0, 0xe0, 0xf0};
    std::string text;
    for (const char32_t letter : letters) {
        // U+00E9 has one following byte: the lead is c0 | 3 = c3, then comes 80 | 29 = a9.
        std::size_t following = EncodedLength(letter) - 1;
        text += static_cast<char>(kLeads[following] | letter >> 6 * following);
        while (following-- > 0) text += static_cast<char>(0x80 | (letter >> 6 * following & 0x3f));
    }
    return text;
}

}  // namespace platform
