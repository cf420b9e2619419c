#include "core/text/FormatText.h"

#include <charconv>

namespace game {

std::optional<std::string> TryFormatText(std::string_view text, const std::vector<std::string>& values) {
    std::string result;
    while (!text.empty()) {
        if (text.starts_with("{{") || text.starts_with("}}")) {
            result += text.front();
            text.remove_prefix(2);
        } else if (text.front() == '{' || text.front() == '}') {
            std::size_t index = 0;
            const auto [end, error] = std::from_chars(text.data() + 1, text.data() + text.size(), index);
            const std::string_view rest = text.substr(end - text.data());
            const bool isWhole = text.front() == '{' && error == std::errc{} && rest.starts_with('}');
            if (!isWhole || index >= values.size()) return std::nullopt;
            result += values[index];
            text = rest.substr(1);
        } else {
            result += text.front();
            text.remove_prefix(1);
        }
    }
    return result;
}

std::string Replaced(std::string text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

}  // namespace game
