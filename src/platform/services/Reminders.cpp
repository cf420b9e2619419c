/*
 * Keeps the schedule in a map and rewrites the whole JSON file after a change. Nothing is read
 * back, so the first change of a run replaces what an earlier run wrote.
 */
#include "platform/services/Reminders.h"

#include <nlohmann/json.hpp>

#include "platform/services/JsonText.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"

namespace platform {

Reminders::Reminders(const DataFolder& folder) : path(folder.PathOf("reminders.json")) {}

void Reminders::ClearAll() {
    schedule.clear();
    Store();
}

void Reminders::ScheduleRepeating(const Reminder& reminder) {
    schedule[reminder.id] = reminder;
    Store();
}

void Reminders::Store() const {
    auto list = nlohmann::ordered_json::array();
    for (const auto& [id, reminder] : schedule) {
        list.push_back({
            {"id", id},
            {"delay_ms", reminder.delay.count()},
            {"interval_ms", reminder.interval.count()},
            {"title", reminder.title},
            {"text", reminder.text},
            {"color", reminder.color},
            {"sound", reminder.sound},
            {"vibrate", reminder.vibrate},
            {"lights", reminder.lights},
            {"channel", reminder.channel},
        });
    }
    // A failed write is logged and otherwise ignored; the map stays complete, so the next change
    // writes everything again.
    WriteFileAtomically(path, JsonText(list, 2) + '\n');
}

}  // namespace platform
