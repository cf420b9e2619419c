#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace game {

/// A reading of a calendar and a clock, in no zone. The default is 1970-01-01 00:00:00.
using DateTime = std::chrono::local_time<std::chrono::microseconds>;

/// "YYYY-MM-DD HH:MM:SS", whatever the locale.
std::string FormatDate(DateTime date);
std::optional<DateTime> ParseDate(std::string_view text);

/// A 64-bit number in decimal: the tenths of microseconds since the year 1, with the date's kind in the top two bits.
std::string SerializeDate(DateTime date);
std::optional<DateTime> DeserializeDate(std::string_view text);

}  // namespace game
