#pragma once

#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/text/Markup.h"
#include "engine/text/Weight.h"

namespace engine {

struct TextFormat {
    Weight weight = Weight::Black;
    float fontSize = 0;
    float minFontSize = 0;
    /// What the text has to fit into; 0 along an axis sets no limit.
    Vec2 room;
    bool wrap = false;
    /// The share of a line's spare width that lies to its left.
    float align = 0;
    /// Room for an outline, in ems: kept free at both ends of a line, and added to every space.
    float margin = 0;

    bool operator==(const TextFormat&) const = default;
};

/// A text broken into lines at the largest size that fits. Points are measured from the top left corner of the block,
/// y up. A line is one em high, with its capitals in the middle.
struct TextLayout {
    struct Placed {
        Letter letter;
        /// On the baseline.
        Vec2 pen;
    };

    static TextLayout Of(std::string_view markup, const TextFormat& format);

    /// Without the spaces.
    std::vector<Placed> letters;
    float fontSize = 0;
    Vec2 size;
    /// The middle of the last line's right end.
    Vec2 end;
};

}  // namespace engine
