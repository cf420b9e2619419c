/*
 * Infers changes of the device clock from the boot time it implies, which is the clock minus the
 * time since boot. The first value in a boot is kept, in memory and on disk, as the reference for
 * later ones.
 */
#include "platform/services/ClockPlugin.h"

#include <sstream>

#include "platform/DeviceClock.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"

namespace platform {

using namespace std::chrono;

ClockPlugin::ClockPlugin(const DataFolder& folder, const DeviceClock& clock)
    : path(folder.PathOf("boot-time")), clock(clock) {}

void ClockPlugin::tkrOnSessionStart() {
    if (!firstBootTime) Load();
    if (!firstBootTime) firstBootTime = ApparentBootTime();
    Store();
}

std::int64_t ClockPlugin::tkrTimestampOffset() const {
    // A boot at 10:00 by the first reading and at 11:00 by a later one gives 3600.
    return firstBootTime ? round<seconds>(ApparentBootTime() - *firstBootTime).count() : 0;
}

void ClockPlugin::tkrOnSessionEnd() { Store(); }

microseconds ClockPlugin::ApparentBootTime() const { return clock.UtcNow().time_since_epoch() - clock.SinceBoot(); }

void ClockPlugin::Load() {
    constexpr microseconds kPlausible = years{10'000};
    std::istringstream stored(ReadFirstLine(path));
    std::string bootId;
    microseconds::rep count = 0;
    // Another boot id makes the stored value worthless, and the bounds keep the later subtraction
    // from overflowing.
    isStored = stored >> bootId >> count && bootId == clock.BootId() && count > -kPlausible.count() &&
               count < kPlausible.count();
    if (isStored) firstBootTime = microseconds{count};
}

void ClockPlugin::Store() {
    if (isStored || !firstBootTime) return;
    isStored = WriteFileAtomically(path, fmt::format("{} {}\n", clock.BootId(), firstBootTime->count()));
}

}  // namespace platform
