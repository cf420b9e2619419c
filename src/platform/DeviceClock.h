#pragma once

#include <atomic>
#include <optional>
#include <string>

#include "platform/Settings.h"
#include "platform/UtcTime.h"

namespace platform {

/// The one source of wall time: the machine's clock, or a simulated one that stands still until it is moved.
/// Any thread may read it.
class DeviceClock {
public:
    explicit DeviceClock(std::optional<SimulatedStart> start = std::nullopt);

    UtcTime UtcNow() const;

    /// Local time minus UTC, as of now. A simulated clock is in UTC.
    std::chrono::seconds ZoneOffset() const;

    /// Counts on while the device sleeps, and setting the clock does not move it.
    std::chrono::microseconds SinceBoot() const;

    /// Differs from one boot to the next.
    const std::string& BootId() const { return bootId; }

    bool IsSimulated() const { return simulated.has_value(); }

    /// Lets simulated time pass. The real clock ignores this.
    void Advance(std::chrono::nanoseconds time);

    /// Sets the simulated clock forward or back, as a cheating player would. The real clock ignores this.
    void Shift(std::chrono::nanoseconds time);

private:
    const std::optional<SimulatedStart> simulated;
    const std::string bootId;
    std::atomic<std::chrono::nanoseconds::rep> advanced = 0;
    std::atomic<std::chrono::nanoseconds::rep> shifted = 0;
};

}  // namespace platform
