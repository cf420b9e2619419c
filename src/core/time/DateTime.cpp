/*
 * Turns dates into two kinds of text and back: a readable form and a decimal number of ticks. Both
 * parsers answer nullopt for what they can't accept. ParseDate leans on FormatDate for its
 * strictness, so a change to the written format must be made in both.
 */
#include "core/time/DateTime.h"

#include <charconv>

#include <fmt/core.h>

namespace game {
namespace {

using namespace std::chrono;

constexpr DateTime kFirstDate = local_days{year{1} / 1 / 1};
constexpr DateTime kEndOfDates = local_days{year{10000} / 1 / 1};
constexpr std::int64_t kTicksPerMicrosecond = 10;
// Dates before the year 10000 stay under 3.2e18 ticks and this bit is about 4.6e18, so the two
// never overlap.
constexpr std::int64_t kUtcKind = std::int64_t{1} << 62;

}  // namespace

std::string FormatDate(DateTime date) {
    // Rounding down, not toward zero, keeps times before 1970 on their own day: one second before
    // the epoch is 1969-12-31 23:59:59.
    const local_days midnight = floor<days>(date);
    const year_month_day calendar{midnight};
    const hh_mm_ss clock{floor<seconds>(date - midnight)};
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", int{calendar.year()}, unsigned{calendar.month()},
                       unsigned{calendar.day()}, clock.hours().count(), clock.minutes().count(),
                       clock.seconds().count());
}

std::optional<DateTime> ParseDate(std::string_view text) {
    // This must come first, since the reads below use fixed offsets with no bounds check.
    if (text.size() != std::string_view{"YYYY-MM-DD HH:MM:SS"}.size()) return std::nullopt;
    const auto number = [text](std::size_t start, std::size_t digits) {
        unsigned value = 0;
        std::from_chars(&text[start], &text[start] + digits, value);
        return value;
    };
    const year_month_day calendar{year(static_cast<int>(number(0, 4))), month(number(5, 2)), day(number(8, 2))};
    if (!calendar.ok()) return std::nullopt;
    const DateTime date = local_days{calendar} + hours(number(11, 2)) + minutes(number(14, 2)) + seconds(number(17, 2));

    // Writing it out again catches every stray character and every 25th hour.
    return FormatDate(date) == text ? std::optional{date} : std::nullopt;
}

std::string SerializeDate(DateTime date) {
    return std::to_string((date - kFirstDate).count() * kTicksPerMicrosecond | kUtcKind);
}

std::optional<DateTime> DeserializeDate(std::string_view text) {
    std::int64_t bits = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), bits);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    // The mask drops the top two bits, whatever they hold. The 62 bits left reach past the year
    // 14000, hence the check against kEndOfDates.
    const DateTime date = kFirstDate + microseconds{(bits & (kUtcKind - 1)) / kTicksPerMicrosecond};
    return date < kEndOfDates ? std::optional{date} : std::nullopt;
}

}  // namespace game
