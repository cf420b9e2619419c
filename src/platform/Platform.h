#pragma once

#include "platform/Device.h"
#include "platform/DeviceClock.h"
#include "platform/Mailbox.h"
#include "platform/Settings.h"
#include "platform/ads/AdNetwork.h"
#include "platform/network/HttpClient.h"
#include "platform/network/SntpClient.h"
#include "platform/services/AnalyticsClient.h"
#include "platform/services/ClockPlugin.h"
#include "platform/services/PushClient.h"
#include "platform/services/Reminders.h"
#include "platform/services/RemoteConfigClient.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Preferences.h"

namespace platform {

/// Everything outside the game, apart from what it sees and hears. The main loop runs what arrives in `mailbox` and
/// `adMailbox` and calls `prefs.EndFrame()`, once a frame each.
struct Platform {
    /// Also sets the log level. Throws StartupError.
    explicit Platform(Settings chosen);

    const Settings settings;
    const Mailbox mailbox;
    /// What the ad networks report. It is also run while a full-screen ad covers the app, since a network reports the
    /// reward of a video that has played out before the video is closed.
    const Mailbox adMailbox;
    const DataFolder dataFolder;
    DeviceClock clock;
    Device device;
    HttpClient http;
    /// Destroyed before `http`, so that saving never waits for the network.
    Preferences prefs;

    SntpClient sntp;
    ClockPlugin clockPlugin;
    Reminders reminders;
    RemoteConfigClient remoteConfig;
    AnalyticsClient analytics;
    PushClient push;
    AdNetwork primaryAds;
    AdNetwork fallbackAds;
};

}  // namespace platform
