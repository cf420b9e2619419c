/*
 * Dumps with the replace handler, because the default one throws on invalid UTF-8.
 */
#include "platform/services/JsonText.h"

#include <nlohmann/json.hpp>

namespace platform {

std::string JsonText(const nlohmann::ordered_json& value, int indent) {
    return value.dump(indent, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace platform
