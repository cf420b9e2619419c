#include "platform/Platform.h"

#include <malloc.h>

namespace platform {
namespace {

Settings WithLogLevelApplied(Settings settings) {
    Log::SetLevel(settings.logLevel);
    return settings;
}

/// The game's work is done on one thread, and its decoding threads allocate little but the bitmaps that they decode,
/// which another thread lets go of once they are uploaded. In a heap of their own those would leave holes that count
/// against the game's memory until it ends.
///
/// The renderer takes and lets go of the same few hundred kilobytes each frame. By default the top of the heap would
/// go back to the system each time and be faulted in again, at a cost of some tenths of a millisecond a frame; the
/// game trims the heap itself once it has loaded pictures. Setting the one threshold fixes the other, so both are set.
void TuneTheHeap() {
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_TRIM_THRESHOLD, 16 << 20);
    mallopt(M_MMAP_THRESHOLD, 4 << 20);
}

}  // namespace

Platform::Platform(Settings chosen)
    : settings(WithLogLevelApplied(std::move(chosen))),
      dataFolder(settings.dataDir),
      clock(settings.simulated),
      device(settings, dataFolder),
      http(mailbox, device.IsReachable()),
      prefs(dataFolder),
      sntp(settings, clock, mailbox),
      clockPlugin(dataFolder, clock),
      reminders(dataFolder),
      remoteConfig(settings, dataFolder, clock, http, mailbox),
      analytics(dataFolder, mailbox),
      push(device, mailbox),
      primaryAds(AdNetwork::Role::Primary, settings, adMailbox),
      fallbackAds(AdNetwork::Role::Fallback, settings, adMailbox) {
    TuneTheHeap();
}

}  // namespace platform
