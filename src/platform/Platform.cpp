#include "platform/Platform.h"

#include <malloc.h>

namespace platform {
namespace {

Settings WithLogLevelApplied(Settings settings) {
    Log::SetLevel(settings.logLevel);
    return settings;
}

/// A bitmap is decoded on one of several threads and let go of once it has been uploaded. Given back to the system
/// at once, it leaves no hole in a thread's heap, where it would count against the game's memory until the end.
void ReturnLargeBlocks() {
    constexpr int kLarge = 256 << 10;
    mallopt(M_MMAP_THRESHOLD, kLarge);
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
      primaryAds(AdNetwork::Role::Primary, settings, mailbox),
      fallbackAds(AdNetwork::Role::Fallback, settings, mailbox) {
    ReturnLargeBlocks();
}

}  // namespace platform
