#include "core/time/Steadwick.h"

#include "core/data/DataManager.h"
#include "engine/Engine.h"
#include "platform/Platform.h"

namespace game {

REGISTER_COMPONENT(Steadwick);

namespace {

constexpr float kNoZoneYet = 19;

/// The number comes from the save, so it is held to what a date can take.
std::chrono::microseconds Duration(float seconds) {
    constexpr float kCentury = 3.2e9f;
    const double held = std::isnan(seconds) ? 0 : std::clamp(seconds, -kCentury, kCentury);
    return std::chrono::microseconds{std::llround(held * 1e6)};
}

}  // namespace

DateTime Steadwick::Now() { return UtcNow() + Duration(instance->currentTimeZone * 3600); }

DateTime Steadwick::UtcNow() {
    const DateTime device{Host().clock.UtcNow().time_since_epoch()};
    if (instance->isNetworkTime) return device - std::chrono::seconds{instance->ntpTimeOffset};
    return device - Duration(TimeOffsetNativeAndNetwork() + static_cast<float>(instance->timeOffset));
}

void Steadwick::SessionStart() {
    Host().clockPlugin.tkrOnSessionStart();
    UpdateTimeOffset();
    UpdateNetworkTimeOffset();
}

void Steadwick::SessionEnd() { Host().clockPlugin.tkrOnSessionEnd(); }

void Steadwick::UpdateTimeOffset() {
    const std::int64_t before = std::exchange(timeOffset, Host().clockPlugin.tkrTimestampOffset());
    // The network's last answer must not come undone by a change of the device's clock since.
    if (isNetworkTime) ntpTimeOffset += timeOffset - before;
}

void Steadwick::UpdateNetworkTimeOffset() {
    Host().sntp.Query(Callback<std::optional<std::chrono::seconds>>{this, &Steadwick::OnNetworkTime});
}

void Steadwick::OnCreate() {
    if (!LiveAcrossScenes()) return;
    SessionStart();
    if (!(CurrentTimeZone() < kNoZoneYet)) {
        CurrentTimeZone.Set(static_cast<float>(Host().clock.ZoneOffset().count()) / 3600);
    }
    currentTimeZone = CurrentTimeZone();
}

// On a desktop the clock can be set without the app ever being paused.
void Steadwick::OnFrame() { UpdateTimeOffset(); }

void Steadwick::OnAppPause(bool paused) { paused ? SessionEnd() : SessionStart(); }

void Steadwick::OnAppQuit() {
    SessionEnd();
    Host().sntp.Cancel();
}

void Steadwick::OnRemove() {
    if (instance == this) DataManager::LastTimeOpenGame.Set(Now());
}

void Steadwick::OnNetworkTime(std::optional<std::chrono::seconds> deviceMinusNetwork) {
    if (!deviceMinusNetwork) {
        Log::Debug("Get network time error {}", ntpTimeOffset);
        return;
    }
    ntpTimeOffset = deviceMinusNetwork->count();
    isNetworkTime = true;
    TimeOffsetNativeAndNetwork.Set(static_cast<float>(ntpTimeOffset - timeOffset));
}

}  // namespace game
