#pragma once

#include <string>
#include <unordered_map>
#include <variant>

namespace platform {

/// The first alternative stands for no value; saving it deletes the key.
using SavedValue = std::variant<std::monostate, int, float, std::string>;
using SavedValues = std::unordered_map<std::string, SavedValue>;

}  // namespace platform
