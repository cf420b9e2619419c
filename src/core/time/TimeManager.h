#pragma once

#include <cstdint>
#include <string>

#include "core/time/DateTime.h"

namespace engine {
class Text;
}

/// Date arithmetic, and the texts of countdowns.
namespace game::TimeManager {

/// Whether `currentTime` falls on a later calendar day.
bool IsPassTheDay(DateTime oldTime, DateTime currentTime);

DateTime ParseTimeStartDay(DateTime time);
/// The Monday of its week, where weeks begin on Sunday.
DateTime ParseTimeStartWeek(DateTime time);
DateTime GetLastDayOfMonth(DateTime time);

/// The whole seconds between the two, in either order.
std::int64_t CaculateTime(DateTime oldTime, DateTime newTime);
/// The same in milliseconds.
std::int64_t CaculatePing(DateTime oldTime, DateTime newTime);
/// The seconds until the next midnight.
std::int64_t TimeLeftPassTheDay(DateTime currentTime);

/// The device's local time, which the player can set; rewards go by `Steadwick`.
DateTime GetCurrentRealTime();

/// "00:01:05", "1:00:05" or "1 Day 1 Hour".
std::string ShowTime(std::int64_t remainingTime);
void ShowTime(engine::Text& text, std::int64_t remainingTime);
/// For a caller that asks every frame: writes only when the shown second, or for days the shown hour, has changed.
void ShowTimeTextOptimal(engine::Text& text, std::int64_t remainingTime, std::int64_t& shownTime);
/// "01:05".
std::string ShowMinutesTime(std::int64_t remainingTime);
/// "5 s", "1m:5s" or "1h:00m:05s".
std::string ToDateTimeString(std::int64_t seconds);

}  // namespace game::TimeManager
