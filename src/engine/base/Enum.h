#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace engine {
namespace detail {

constexpr std::size_t kEnumLimit = 80;

// The compiler spells the argument out: "... [with auto value = game::TypeItem::Coin]", or "(game::TypeItem)47".
template <auto value>
constexpr auto SpelledName() {
    std::string_view name = __PRETTY_FUNCTION__;
    name.remove_suffix(1);
    name.remove_prefix(name.find_last_of(" :)") + 1);
    return name.front() <= '9' ? std::string_view{} : name;
}

template <class Enum>
constexpr auto kEnumNames = []<std::size_t... values>(std::index_sequence<values...>) {
    return std::array{SpelledName<static_cast<Enum>(values)>()...};
}(std::make_index_sequence<kEnumLimit>{});

}  // namespace detail

/// The name of a scoped enumerator from 0 to 79, as it is declared; empty for any other value.
template <class Enum>
constexpr std::string_view EnumName(Enum value) {
    const auto index = static_cast<std::size_t>(value);
    return index < detail::kEnumLimit ? detail::kEnumNames<Enum>[index] : std::string_view{};
}

template <class Enum>
constexpr std::optional<Enum> EnumFromName(std::string_view name) {
    for (std::size_t index = 0; index < detail::kEnumLimit && !name.empty(); ++index) {
        if (detail::kEnumNames<Enum>[index] == name) return static_cast<Enum>(index);
    }
    return std::nullopt;
}

}  // namespace engine
