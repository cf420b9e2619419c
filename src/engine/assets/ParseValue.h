#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Enum.h"
#include "engine/base/Math.h"

namespace engine {

// How authored text becomes a value. A type joins in with an overload of `ParseValue` in its own namespace.

/// Thrown by `ParseValue` with what it expected instead: "a number".
class BadValue : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

/// The trimmed pieces between the separators, less the empty ones.
std::vector<std::string_view> SplitList(std::string_view text, char separator);

/// Numbers separated by spaces.
std::vector<float> ParseNumbers(std::string_view text);

void ParseValue(std::string_view text, std::string& value);
void ParseValue(std::string_view text, bool& value);
void ParseValue(std::string_view text, int& value);
void ParseValue(std::string_view text, float& value);
/// "x y", or one number for both.
void ParseValue(std::string_view text, Vec2& value);
/// "#rrggbb" or "#rrggbbaa".
void ParseValue(std::string_view text, Color& value);

template <class Enum>
    requires std::is_enum_v<Enum>
void ParseValue(std::string_view text, Enum& value) {
    const std::optional<Enum> named = EnumFromName<Enum>(text);
    if (!named) throw BadValue("one of the known names");
    value = *named;
}

template <class T>
void ParseValue(std::string_view text, std::optional<T>& value) {
    ParseValue(text, value.emplace());
}

/// Values separated by commas.
template <class T>
void ParseValue(std::string_view text, std::vector<T>& values) {
    values.clear();
    for (const std::string_view piece : SplitList(text, ',')) ParseValue(piece, values.emplace_back());
}

}  // namespace engine
