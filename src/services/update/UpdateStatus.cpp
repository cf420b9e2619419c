/*
 * Reads the server's reply leniently: one wrong member does not cost the others, and only a reply
 * without a usable "update" object is refused.
 */
#include "services/update/UpdateStatus.h"

#include <nlohmann/json.hpp>

#include "core/util/Saturating.h"

namespace game {
namespace {

using nlohmann::json;

int NumberIn(const json& object, const char* name) {
    const auto member = object.find(name);
    // A fraction such as 2.0 is not an integer and reads as 0. A larger integer is clamped to the
    // range of int: 3000000000 gives 2147483647.
    return member != object.end() && member->is_number_integer() ? Saturated(member->get<std::int64_t>()) : 0;
}

std::string TextIn(const json& object, const char* name) {
    const auto member = object.find(name);
    return member != object.end() && member->is_string() ? member->get<std::string>() : "";
}

}  // namespace

std::optional<UpdateStatus> UpdateStatus::Parse(const std::string& reply) {
    // With exceptions off, broken text gives a discarded value, in which find meets no member.
    const json root = json::parse(reply, nullptr, false);
    const auto update = root.find("update");
    if (update == root.end() || !update->is_object()) return std::nullopt;
    return UpdateStatus{
        .status = NumberIn(*update, "status"),
        .offset_show = NumberIn(*update, "offset_show"),
        .title = TextIn(*update, "title"),
        .description = TextIn(*update, "description"),
        .url_store = TextIn(*update, "url_store"),
        .version = NumberIn(*update, "version"),
    };
}

}  // namespace game
