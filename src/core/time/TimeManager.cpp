/*
 * Does calendar arithmetic by rounding dates down to whole days, and turns counts of seconds into
 * countdown texts. ShowTime builds on ShowMinutesTime, and ShowTimeTextOptimal calls ShowTime only
 * when the text would differ.
 */
#include "core/time/TimeManager.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/ui/Text.h"
#include "platform/Platform.h"

namespace game::TimeManager {
namespace {

using namespace std::chrono;

constexpr std::int64_t kMinute = 60;
constexpr std::int64_t kHour = 60 * kMinute;
constexpr std::int64_t kDay = 24 * kHour;

}  // namespace

bool IsPassTheDay(DateTime oldTime, DateTime currentTime) { return floor<days>(currentTime) > floor<days>(oldTime); }

DateTime ParseTimeStartDay(DateTime time) { return floor<days>(time); }

DateTime ParseTimeStartWeek(DateTime time) {
    // Sunday counts as 0, so a Wednesday (3) goes back two days, while a Sunday goes forward one,
    // to the Monday after it.
    const int dayOfWeek = static_cast<int>(weekday{floor<days>(time)}.c_encoding());
    engine::Log::Debug("time.DayOfWeek {}", dayOfWeek);
    return floor<days>(time) + days{1 - dayOfWeek};
}

DateTime GetLastDayOfMonth(DateTime time) {
    const year_month_day date{floor<days>(time)};
    // The calendar resolves `last`, leap years included: any time in February 2024 gives the 29th
    // at 00:00.
    return local_days{date.year() / date.month() / last};
}

// The fraction is dropped, so 1.9 seconds apart gives 1.
std::int64_t CaculateTime(DateTime oldTime, DateTime newTime) { return floor<seconds>(abs(newTime - oldTime)).count(); }

std::int64_t CaculatePing(DateTime oldTime, DateTime newTime) {
    return floor<milliseconds>(abs(newTime - oldTime)).count();
}

std::int64_t TimeLeftPassTheDay(DateTime currentTime) {
    // At midnight itself this is a full 86400; in the last fraction of a second before it, 0.
    return CaculateTime(currentTime, ParseTimeStartDay(currentTime) + days{1});
}

DateTime GetCurrentRealTime() {
    const platform::DeviceClock& clock = engine::Host().clock;
    return DateTime{clock.UtcNow().time_since_epoch() + clock.ZoneOffset()};
}

std::string ShowTime(std::int64_t remainingTime) {
    const std::int64_t time = std::max<std::int64_t>(remainingTime, 0);
    if (time >= kDay) return fmt::format("{} Day {} Hour", time / kDay, time % kDay / kHour);
    // The minutes' text has no hours of its own, so it gets only the remainder: 3605 leaves 5,
    // which gives "00:05" after the "1:".
    return (time >= kHour ? std::to_string(time / kHour) : "00") + ":" + ShowMinutesTime(time % kHour);
}

void ShowTime(engine::Text& text, std::int64_t remainingTime) { text.text = ShowTime(remainingTime); }

void ShowTimeTextOptimal(engine::Text& text, std::int64_t remainingTime, std::int64_t& shownTime) {
    // The rounding must match what ShowTime displays. From 93599 down to 90000 the text is "1 Day
    // 1 Hour" and the rounded value stays 90000, so nothing is written until 89999.
    const std::int64_t rounded = remainingTime >= kDay ? remainingTime / kHour * kHour : remainingTime;
    // The first call writes nothing if the caller's `shownTime` already equals the rounded value,
    // so it should start at one that the countdown can't have.
    if (std::exchange(shownTime, rounded) != rounded) ShowTime(text, remainingTime);
}

std::string ShowMinutesTime(std::int64_t remainingTime) {
    // Minutes don't carry over into hours: 3600 gives "60:00".
    return fmt::format("{:02}:{:02}", remainingTime / kMinute, remainingTime % kMinute);
}

std::string ToDateTimeString(std::int64_t seconds) {
    if (seconds < kMinute) return fmt::format("{} s", seconds);
    if (seconds < kHour) return fmt::format("{}m:{}s", seconds / kMinute, seconds % kMinute);
    return fmt::format("{}h:{:02}m:{:02}s", seconds / kHour, seconds % kHour / kMinute, seconds % kMinute);
}

}  // namespace game::TimeManager
