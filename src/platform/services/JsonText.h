#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace platform {

/// The value as JSON, on one line unless an indent is given. Bytes that are not UTF-8 are replaced; it never throws.
std::string JsonText(const nlohmann::ordered_json& value, int indent = -1);

}  // namespace platform
