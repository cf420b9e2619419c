#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The two forms that translations come in. In both, a backslash and an n stand for a line feed, and nothing is an
// error.

using TextRow = std::vector<std::string>;
using TextPairs = std::map<std::string, std::string, std::less<>>;

/// Comma-separated records. A quoted cell may hold commas, doubled quotes and line breaks. A comma at the end of a
/// record adds no cell.
std::vector<TextRow> ParseCsv(std::string_view file);

/// Lines of "key = value". Those that begin with "//" are comments.
TextPairs ParseKeyValues(std::string_view file);

}  // namespace game
