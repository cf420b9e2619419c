#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

namespace game {

/// Puts the values in the places of "{0}", "{1}" and so on; "{{" and "}}" are plain braces. Nothing when a placeholder
/// is broken or has no value.
std::optional<std::string> TryFormatText(std::string_view text, const std::vector<std::string>& values);

/// The same for a text that is to be shown: one that is broken stays as it stands.
template <class... Values>
std::string FormatText(std::string_view text, const Values&... values) {
    return TryFormatText(text, {fmt::format("{}", values)...}).value_or(std::string{text});
}

/// With every `from`, which must not be empty, turned into `to`.
std::string Replaced(std::string text, std::string_view from, std::string_view to);

}  // namespace game
