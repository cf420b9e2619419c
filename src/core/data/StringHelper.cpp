/*
 * Wraps text in colour tags, with the colour taken from an enumerator's name or given as text.
 */
#include "core/data/StringHelper.h"

#include <fmt/core.h>

#include "engine/base/Enum.h"

namespace game::StringHelper {

std::string StringColor(std::string_view str, ColorString color) {
    const std::string_view name = engine::EnumName(color);
    // A value without a name leaves the text untagged.
    return name.empty() ? std::string{str} : fmt::format("<color={}>{}</color>", name, str);
}

std::string StringColorHexan(std::string_view str, std::string_view hexan) {
    return fmt::format("<color=\"{}\">{}</color>", hexan, str);
}

}  // namespace game::StringHelper
