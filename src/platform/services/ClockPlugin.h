#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace platform {

class DataFolder;
class DeviceClock;

/// Notices that the device clock was set, by comparing it with the time since boot, which cannot be set.
class ClockPlugin {
public:
    ClockPlugin(const DataFolder& folder, const DeviceClock& clock);

    /// The app has come to the foreground. The first time in a boot, the device clock is taken to be right.
    void tkrOnSessionStart();

    /// The seconds by which the device clock has been set forward since then; negative when it was set back.
    std::int64_t tkrTimestampOffset() const;

    /// The app leaves the foreground: the last chance to store what a full disk refused at the start.
    void tkrOnSessionEnd();

private:
    /// When the device booted, if its clock is to be believed now.
    std::chrono::microseconds ApparentBootTime() const;
    void Load();
    void Store();

    std::string path;
    const DeviceClock& clock;
    std::optional<std::chrono::microseconds> firstBootTime;
    bool isStored = false;
};

}  // namespace platform
