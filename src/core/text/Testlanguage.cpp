#include <algorithm>
#include <regex>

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

bool HasSoundTags(const std::string& cell) {
    static const std::regex kColoured{R"(<\s*(color|COLOR)=[^>]*>(.*?)<\s*/\s*\1>)"};
    if (!Has(cell, "color") && !Has(cell, "</")) return true;
    return IsPaired(cell, '<', '>') && std::regex_search(cell, kColoured);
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
