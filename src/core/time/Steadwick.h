#pragma once

#include "core/Singleton.h"
#include "core/data/Stored.h"

namespace game {

/// The trusted clock, which setting the device's clock does not move. It goes by the network's time once it has heard
/// it, and until then by the clock plugin and the correction that the last answer left behind.
class Steadwick : public Component, public Singleton<Steadwick> {
public:
    /// What the network said the device was off by, beyond what the plugin knew. Seconds.
    static constexpr Stored<float> TimeOffsetNativeAndNetwork{"TimeOffsetNativeAndNetworkKey", 0, kFlushed};
    /// The device's zone at the first run, in hours. Travelling changes nothing, so it brings no new day.
    static constexpr Stored<float> CurrentTimeZone{"CURRENT_TIME_ZONE", 20, kFlushed};

    static DateTime Now();
    static DateTime UtcNow();

    void SessionStart();
    void SessionEnd();
    void UpdateTimeOffset();
    void UpdateNetworkTimeOffset();

    bool IsNetworkTime() const { return isNetworkTime; }

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;
    void OnRemove() override;

private:
    void OnNetworkTime(std::optional<std::chrono::seconds> deviceMinusNetwork);

    // The seconds by which the device is ahead, according to the plugin and to the network.
    std::int64_t timeOffset = 0;
    std::int64_t ntpTimeOffset = 0;
    float currentTimeZone = 0;
    bool isNetworkTime = false;
};

}  // namespace game
