/*
 * Breaks marked-up text into lines, shrinks it until it fits its room, and places each letter that
 * is not a space. A Galley measures the row of letters once, in ems, so that Fit can try one font
 * size after another by breaking the same row against a different limit. TextLayout::Of then turns
 * the chosen lines into pen positions and scales them by the final font size.
 */
#include "engine/text/TextLayout.h"

#include <limits>

namespace engine {
namespace {

constexpr float kLinePitch = 1.22f;
constexpr float kShrinkStep = 0.96f;
constexpr float kUnlimited = std::numeric_limits<float>::infinity();
/// A box that was sized to a text must hold it, whatever the rounding.
constexpr float kSlack = 1.001f;

/// Letters in one endless row, and the ways to break it. All lengths are in ems.
class Galley {
public:
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
    };

    Galley(std::string_view markup, const platform::Font& font, float widerSpaces) : letters(ParseMarkup(markup)) {
        for (std::size_t i = 0; i < letters.size(); ++i) {
            // The last letter of a paragraph is measured as if a space followed, and a line feed
            // itself takes no width.
            const bool endsLine = i + 1 == letters.size() || Is(i + 1, '\n');
            const float advance = Is(i, '\n') ? 0 : font.Advance(letters[i].code, endsLine ? ' ' : letters[i + 1].code);
            // Running totals, one more than there are letters, so that the width of any stretch is
            // a single subtraction.
            pens.push_back(pens.back() + advance + (IsBlank(i) ? widerSpaces : 0));
        }
    }

    const Letter& At(std::size_t index) const { return letters[index]; }
    bool IsBlank(std::size_t index) const { return Is(index, ' '); }
    float Width(Line line) const { return pens[line.end] - pens[line.begin]; }

    /// A word that is wider than `limit` sticks out, unless words may be split.
    std::vector<Line> Break(float limit, bool splitsWords) const {
        std::vector<Line> lines;
        std::size_t begin = 0;
        std::size_t lastSpace = 0;
        const auto endLine = [&](std::size_t end, std::size_t next) {
            lines.push_back({begin, end});
            begin = next;
        };
        for (std::size_t i = 0; i < letters.size(); ++i) {
            if (Is(i, '\n')) {
                endLine(i, i + 1);
            } else if (IsBlank(i)) {
                lastSpace = i;
            } else {
                // Only a space after the line's first letter can end it; one from an earlier line
                // lies before `begin`. With letters and spaces 1 em wide and a limit of 3, "ab cd"
                // breaks at the "c": the lines are {0, 2} and {3, 5}, and the space belongs to
                // neither.
                if (lastSpace > begin && Width({begin, i + 1}) > limit) endLine(lastSpace, lastSpace + 1);
                // Tested again after a break at a space, as the word may still be too wide. A line
                // keeps at least one letter, however small the limit.
                if (splitsWords && i > begin && Width({begin, i + 1}) > limit) endLine(i, i);
            }
        }
        // Runs for empty text too, so there is at least one line and SizeOf can subtract 1 from
        // the count.
        endLine(letters.size(), 0);
        return lines;
    }

    Vec2 SizeOf(const std::vector<Line>& lines) const {
        float widest = 0;
        for (const Line& line : lines) widest = std::max(widest, Width(line));
        // The first line adds 1 em and each further one the pitch: three lines are 1 + 2 * 1.22 =
        // 3.44 ems high.
        return {widest, 1 + kLinePitch * static_cast<float>(lines.size() - 1)};
    }

private:
    bool Is(std::size_t index, char32_t code) const { return letters[index].code == code; }

    std::vector<Letter> letters;
    /// Before each letter, and after the last.
    std::vector<float> pens{0};
};

/// Shrinks `fontSize` until the lines fit, or it may shrink no more.
std::vector<Galley::Line> Fit(const Galley& galley, const TextFormat& format, float& fontSize) {
    // The same room holds more ems as the font shrinks: 100 units are about 5 ems at size 20 and
    // 10 at size 10.
    const auto inEms = [&](float room) { return room > 0 ? room * kSlack / fontSize : kUnlimited; };
    const float smallest = std::max(format.minFontSize, 1.f);
    for (;; fontSize = std::max(smallest, fontSize * kShrinkStep)) {
        const Vec2 room{inEms(format.room.x) - 2 * format.margin, inEms(format.room.y)};
        // The step above lands exactly on the smallest size, which ends the loop. Only there may
        // words be split, and the lines are returned even if they do not fit. A font size that
        // starts below the minimum is kept, not raised.
        const bool isSmallest = !(fontSize > smallest);
        std::vector<Galley::Line> lines = galley.Break(format.wrap ? room.x : kUnlimited, isSmallest);
        const Vec2 size = galley.SizeOf(lines);
        if (isSmallest || (size.x <= room.x && size.y <= room.y)) return lines;
    }
}

}  // namespace

TextLayout TextLayout::Of(std::string_view markup, const TextFormat& format) {
    const platform::Font& font = FontOf(format.weight);
    const Galley galley(markup, font, format.margin);
    TextLayout layout{.fontSize = format.fontSize};
    const std::vector<Galley::Line> lines = Fit(galley, format, layout.fontSize);
    const Vec2 block = galley.SizeOf(lines);
    layout.size = (block + Vec2{2 * format.margin, 0}) * layout.fontSize;

    float middle = -0.5f;
    for (const Galley::Line& line : lines) {
        // With 4 ems to spare and an align of 0.5, the line starts 2 ems further right.
        const float left = format.margin + (block.x - galley.Width(line)) * format.align;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const Vec2 pen{left + galley.Width({line.begin, i}), middle - font.CapHeight() / 2};
            if (!galley.IsBlank(i)) layout.letters.push_back({galley.At(i), pen * layout.fontSize});
        }
        layout.end = Vec2{left + galley.Width(line), middle} * layout.fontSize;
        middle -= kLinePitch;
    }
    return layout;
}

}  // namespace engine
