#include <algorithm>
#include <optional>
#include <vector>

#include "core/text/Localization.h"
#include "engine/base/Log.h"

namespace game::Localization {
namespace {

bool Has(std::string_view cell, std::string_view part) { return cell.find(part) != std::string_view::npos; }

bool IsPaired(std::string_view cell, char open, char close) {
    return std::ranges::count(cell, open) == std::ranges::count(cell, close);
}

bool HasSoundPlaceholders(std::string_view cell) {
    for (int last = 3; last >= 0; --last) {
        if (Has(cell, fmt::format("{{{}}}", last))) return TryFormatText(cell, TextRow(last + 1, "0")).has_value();
    }
    const auto isInCell = [cell](std::string_view marker) { return Has(cell, marker); };
    return std::ranges::none_of(std::array{"{3", "3}", "{2", "2}", "{1", "1}", "{0", "0}"}, isInCell) &&
           IsPaired(cell, '{', '}');
}

/// Reads the tags of one colour's name. White space may stand inside a tag, as in "< / color>".
class TagReader {
public:
    TagReader(std::string_view cell, std::string_view name) : cell(cell), name(name) {}

    /// Just after the ">" of an opening tag "<color=...>" that begins at `at`, if one does.
    std::optional<std::size_t> OpeningEnd(std::size_t at) {
        std::size_t next = SkipSpace(at + 1);
        if (cell.substr(next, name.size()) != name || cell.substr(next + name.size(), 1) != "=") return std::nullopt;
        // Openings come in order, and those that end at the same ">" look for it once.
        if (lastEnd != cell.npos && lastEnd < next) lastEnd = cell.find('>', next);
        return lastEnd == cell.npos ? std::nullopt : std::optional{lastEnd + 1};
    }

    bool IsClosing(std::size_t at) const {
        std::size_t next = SkipSpace(at + 1);
        if (cell.substr(next, 1) != "/") return false;
        next = SkipSpace(next + 1);
        return cell.substr(next, name.size()) == name && cell.substr(next + name.size(), 1) == ">";
    }

private:
    std::size_t SkipSpace(std::size_t at) const {
        return std::min(cell.find_first_not_of(" \t\n\v\f\r", at), cell.size());
    }

    std::string_view cell;
    std::string_view name;
    /// Where the last opening's ">" is: 0 before the first search, and npos once there is none further on.
    std::size_t lastEnd = 0;
};

/// Whether an opening tag of that colour's name is closed on the line on which the opening ends.
bool HasColouredText(std::string_view cell, std::string_view name) {
    TagReader tags(cell, name);
    std::vector<std::size_t> openingEnds, closings, breaks;
    for (std::size_t at = cell.find('<'); at != cell.npos; at = cell.find('<', at + 1)) {
        if (const auto end = tags.OpeningEnd(at); end && (openingEnds.empty() || openingEnds.back() != *end)) {
            openingEnds.push_back(*end);
        }
        if (tags.IsClosing(at)) closings.push_back(at);
    }
    for (std::size_t at = cell.find_first_of("\r\n"); at != cell.npos; at = cell.find_first_of("\r\n", at + 1)) {
        breaks.push_back(at);
    }
    const auto firstAfter = [](const std::vector<std::size_t>& places, std::size_t at) {
        const auto found = std::ranges::lower_bound(places, at);
        return found == places.end() ? std::string_view::npos : *found;
    };
    return std::ranges::any_of(openingEnds, [&](std::size_t end) {
        const std::size_t closing = firstAfter(closings, end);
        return closing != cell.npos && closing < firstAfter(breaks, end);
    });
}

bool HasSoundTags(std::string_view cell) {
    if (!Has(cell, "color") && !Has(cell, "</")) return true;
    return IsPaired(cell, '<', '>') && (HasColouredText(cell, "color") || HasColouredText(cell, "COLOR"));
}

}  // namespace

bool Testlanguage() {
    bool isSound = true;
    for (const auto& [key, texts] : Dictionary()) {
        for (const std::string& cell : texts) {
            if (HasSoundPlaceholders(cell) && HasSoundTags(cell)) continue;
            engine::Log::Error("Localize Error {}    {}", cell, key);
            isSound = false;
        }
    }
    return isSound;
}

}  // namespace game::Localization
