#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <map>
#include <string>

namespace platform {

class DataFolder;

struct Reminder {
    int id = 0;
    std::chrono::milliseconds delay{};
    std::chrono::milliseconds interval{};
    std::string title;
    std::string text;
    /// Red, green, blue and alpha.
    std::array<std::uint8_t, 4> color{};
    bool sound = false;
    bool vibrate = false;
    bool lights = false;
    std::string channel;
};

/// The local notifications. A desktop shows none; the schedule of this run is written to reminders.json.
class Reminders {
public:
    explicit Reminders(const DataFolder& folder);

    void ClearAll();

    /// Replaces a reminder with the same id.
    void ScheduleRepeating(const Reminder& reminder);

private:
    void Store() const;

    std::string path;
    std::map<int, Reminder> schedule;
};

}  // namespace platform
