#include "core/text/TextFiles.h"

#include <utility>

#include "core/text/FormatText.h"
#include "core/text/Trim.h"

namespace game {
namespace {

std::string Unescaped(std::string_view text) { return Replaced(std::string{text}, "\\n", "\n"); }

/// Skips the empty lines and control characters before a record, and says whether one follows.
bool SkipToRecord(std::string_view& file) {
    while (!file.empty() && static_cast<unsigned char>(file.front()) < ' ') file.remove_prefix(1);
    return !file.empty();
}

bool Take(std::string_view& file, char wanted) {
    const bool isNext = file.starts_with(wanted);
    if (isNext) file.remove_prefix(1);
    return isNext;
}

std::string_view TakeUpTo(std::string_view& file, std::string_view stops) {
    const std::string_view taken = file.substr(0, file.find_first_of(stops));
    file.remove_prefix(taken.size());
    return taken;
}

/// From just after the opening quote to just after the closing one.
std::string TakeQuoted(std::string_view& file) {
    std::string cell{TakeUpTo(file, "\"")};
    // A doubled quote stands for one; a single one closes the cell.
    while (Take(file, '"')) {
        if (!Take(file, '"')) break;
        cell.append(1, '"').append(TakeUpTo(file, "\""));
    }
    return Replaced(std::move(cell), "\r", "\n");
}

TextRow TakeRecord(std::string_view& file) {
    TextRow row;
    while (!file.empty() && file.front() != '\n' && file.front() != '\r') {
        const std::string_view plain = TakeUpTo(file, ",\"\r\n");
        row.push_back(Take(file, '"') ? Unescaped(TakeQuoted(file)) : Unescaped(plain));
        Take(file, ',');
    }
    return row;
}

}  // namespace

std::vector<TextRow> ParseCsv(std::string_view file) {
    std::vector<TextRow> rows;
    while (SkipToRecord(file)) rows.push_back(TakeRecord(file));
    return rows;
}

TextPairs ParseKeyValues(std::string_view file) {
    TextPairs pairs;
    while (SkipToRecord(file)) {
        std::string_view line = TakeUpTo(file, "\r\n");
        const std::string_view key = Trim(TakeUpTo(line, "="));
        const std::string_view value = Take(line, '=') ? Trim(line) : "";
        if (!key.empty() && !key.starts_with("//") && !value.empty()) pairs[std::string{key}] = Unescaped(value);
    }
    return pairs;
}

}  // namespace game
