#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"

namespace engine {

struct Letter {
    char32_t code = 0;
    /// Set inside a colour tag.
    std::optional<Color> color;
};

/// The letters of a UTF-8 text in which `<color=yellow>`, `<color=#rrggbb>` or `<color="#rrggbb">` colours what
/// follows, up to its `</color>`. Tags nest and ignore case; one that makes no sense stays in the text. Of the control
/// characters only the line feed is kept.
std::vector<Letter> ParseMarkup(std::string_view text);

}  // namespace engine
