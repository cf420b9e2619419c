#include "platform/Platform.h"

namespace platform {
namespace {

Settings WithLogLevelApplied(Settings settings) {
    Log::SetLevel(settings.logLevel);
    return settings;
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
      fallbackAds(AdNetwork::Role::Fallback, settings, mailbox) {}

}  // namespace platform
