#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

namespace game {

/// Fills `field` from the member of that name of a record of a JSON key, and leaves it when there is none. A number
/// that the field cannot hold fails like a value of the wrong kind, where a plain conversion would wrap it or be
/// undefined.
template <class Number>
void ReadNumber(const nlohmann::json& record, const char* name, Number& field) {
    if (!record.is_object()) throw std::invalid_argument("a record must be a JSON object");
    const auto member = record.find(name);
    if (member == record.end()) return;

    using Limits = std::numeric_limits<Number>;
    bool fits = true;
    if constexpr (std::is_floating_point_v<Number>) {
        fits = !member->is_number_float() || std::abs(member->get<double>()) <= Limits::max();
    } else if (member->is_number_float()) {
        const double number = member->get<double>();
        fits = number > Limits::min() - 1.0 && number < Limits::max() + 1.0;
    } else if (member->is_number_unsigned()) {
        fits = std::in_range<Number>(member->get<std::uint64_t>());
    } else if (member->is_number_integer()) {
        fits = std::in_range<Number>(member->get<std::int64_t>());
    }
    if (!fits) throw std::out_of_range(std::string{name} + " is out of range: " + member->dump());
    field = member->get<Number>();
}

}  // namespace game
