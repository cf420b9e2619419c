/*
 * Checks the reminder schedule through its JSON file, which holds an empty list after a clearing
 * and one entry for each id.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/services/Reminders.h"
#include "platform/storage/DataFolder.h"
#include "support/TempFolder.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

TEST(Reminders, TheFileHoldsTheLatestReminderOfEachIdSinceTheLastClearing) {
    const TempFolder temp;
    Reminders reminders{DataFolder(temp.Path())};
    reminders.ScheduleRepeating({.id = 1});
    reminders.ClearAll();
    EXPECT_EQ(temp.Read("reminders.json"), "[]\n");

    reminders.ScheduleRepeating({.id = 2, .title = "Replaced"});
    // The same id replaces the earlier entry as a whole instead of adding a second one. Durations
    // are stored in milliseconds, so 90 s becomes 90,000.
    reminders.ScheduleRepeating({.id = 2, .delay = 90s, .interval = 24h, .title = "Come back"});

    const auto schedule = nlohmann::json::parse(temp.Read("reminders.json"));
    ASSERT_EQ(schedule.size(), 1);
    EXPECT_EQ(schedule[0]["title"], "Come back");
    EXPECT_EQ(schedule[0]["delay_ms"], 90'000);
    EXPECT_EQ(schedule[0]["interval_ms"], 86'400'000);
}

}  // namespace
}  // namespace platform
