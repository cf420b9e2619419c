/*
 * Checks how far the plugin says the device clock was set, as opposed to how far time simply went
 * on. A restart is played by a second plugin on the same folder, with a clock that continues the
 * first one's time under a chosen boot id.
 */
#include <gtest/gtest.h>

#include "platform/DeviceClock.h"
#include "platform/services/ClockPlugin.h"
#include "platform/storage/DataFolder.h"
#include "support/FullDisk.h"
#include "support/TempFolder.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

class ClockPluginTest : public testing::Test {
protected:
    std::int64_t OffsetAfterRestart(const std::string& bootId) const {
        const DeviceClock later(SimulatedStart{clock.UtcNow(), bootId, clock.SinceBoot()});
        ClockPlugin restarted(folder, later);
        restarted.tkrOnSessionStart();
        return restarted.tkrTimestampOffset();
    }

    TempFolder temp;
    DataFolder folder{temp.Path()};
    DeviceClock clock{SimulatedStart{}};
    ClockPlugin plugin{folder, clock};
};

TEST_F(ClockPluginTest, CountsOnlyTheSettingOfTheClockAndOnlyWithinABoot) {
    plugin.tkrOnSessionStart();
    clock.Advance(5h);
    EXPECT_EQ(plugin.tkrTimestampOffset(), 0);

    plugin.tkrOnSessionEnd();
    // The offset of 99.999 s is rounded to 100; cutting it off would give 99.
    clock.Shift(100s - 1ms);
    plugin.tkrOnSessionStart();
    EXPECT_EQ(plugin.tkrTimestampOffset(), 100);

    plugin.tkrOnSessionEnd();
    clock.Shift(-130s);
    clock.Advance(1h);
    // Shifts add up across sessions and restarts of one boot: 99.999 - 130 is -30.001, which
    // rounds to -30. The hour that passed does not count.
    EXPECT_EQ(OffsetAfterRestart(clock.BootId()), -30);
    EXPECT_EQ(OffsetAfterRestart("another-boot"), 0);
}

TEST_F(ClockPluginTest, WhatAFullDiskRefusedIsStoredOnLeaving) {
    {
        const FullDisk disk;
        plugin.tkrOnSessionStart();
    }
    clock.Shift(60s);
    plugin.tkrOnSessionEnd();
    // The full 60 s show that leaving stores the state from the session start, kept in memory
    // until then, and not a fresh one that already includes the shift.
    EXPECT_EQ(OffsetAfterRestart(clock.BootId()), 60);
}

TEST_F(ClockPluginTest, ASpoiltFileCountsAsANewBoot) {
    // The boot id matches each time, so only the rest spoils the file: no number, a word, and the
    // least 64-bit number, with which a subtraction could overflow.
    for (const char* rest : {"", " soon", " -9223372036854775808"}) {
        temp.Write("boot-time", clock.BootId() + rest);
        EXPECT_EQ(OffsetAfterRestart(clock.BootId()), 0) << rest;
    }
}

}  // namespace
}  // namespace platform
