/*
 * Splits dotted settings into whole numbers, stopping at the first piece that does not parse.
 */
#include "services/remote/Remote.h"

namespace game {
namespace {

std::vector<int> LeadingNumbers(std::string_view text) {
    std::vector<int> numbers;
    // `<=` lets the empty piece after a trailing dot be visited, so "7." counts as malformed.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('.', start), text.size());
        const std::optional<int> number = ParseInteger(text.substr(start, end - start));
        if (!number) break;
        numbers.push_back(*number);
        start = end + 1;
    }
    return numbers;
}

}  // namespace

std::optional<std::vector<int>> RemoteList::operator()() const {
    const std::string text = RemoteConfigController::GetStringConfig(key, fallback);
    std::vector<int> numbers = LeadingNumbers(text);
    // Two dots call for three numbers: "7.x.20" yields only the 7 and is refused.
    if (std::ssize(numbers) != std::ranges::count(text, '.') + 1) return std::nullopt;
    return numbers;
}

std::vector<int> RemoteList::Leading() const {
    return LeadingNumbers(RemoteConfigController::GetStringConfig(key, fallback));
}

}  // namespace game
