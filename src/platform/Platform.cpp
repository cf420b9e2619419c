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
void KeepOneHeap() { mallopt(M_ARENA_MAX, 1); }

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
    KeepOneHeap();
}

}  // namespace platform
