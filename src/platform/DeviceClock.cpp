/*
 * Tells the time from the system, or from a simulated start plus two atomic offsets. Advance moves
 * both wall time and time since boot, whereas Shift moves wall time alone, as setting a real clock
 * does.
 */
#include "platform/DeviceClock.h"

#include <ctime>

#include "platform/RandomId.h"
#include "platform/storage/Files.h"

namespace platform {
namespace {

using namespace std::chrono;

std::string FindBootId(const std::optional<SimulatedStart>& simulated) {
    const std::string id = simulated ? simulated->bootId : ReadFirstLine("/proc/sys/kernel/random/boot_id");
    // With no id to read, a random one makes each run look like a new boot.
    return id.empty() ? RandomId() : id;
}

}  // namespace

DeviceClock::DeviceClock(std::optional<SimulatedStart> start)
    : simulated(std::move(start)), bootId(FindBootId(simulated)) {}

UtcTime DeviceClock::UtcNow() const {
    // Nanoseconds add up before rounding, so two advances of 600 ns move the clock by 1
    // microsecond, not 0.
    if (simulated) return simulated->now + floor<microseconds>(nanoseconds{advanced + shifted});
    return floor<microseconds>(system_clock::now());
}

seconds DeviceClock::ZoneOffset() const {
    if (simulated) return 0s;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r need not load the time zone itself, so tzset goes first.
    tzset();
    localtime_r(&now, &local);
    return seconds{local.tm_gmtoff};
}

microseconds DeviceClock::SinceBoot() const {
    if (simulated) return simulated->sinceBoot + floor<microseconds>(nanoseconds{advanced});
    timespec time{};
    clock_gettime(CLOCK_BOOTTIME, &time);
    return seconds{time.tv_sec} + floor<microseconds>(nanoseconds{time.tv_nsec});
}

void DeviceClock::Advance(nanoseconds time) { advanced += time.count(); }

void DeviceClock::Shift(nanoseconds time) { shifted += time.count(); }

}  // namespace platform
