/*
 * Clears the pending reminders and schedules three repeating ones, each under its own id. Two are
 * tied to a time of day and the third to the hours since this call. As GameController calls this
 * at every start, each launch pushes the third one back.
 */
#include "core/app/SetNotify.h"

#include "core/Prelude.h"
#include "core/data/DataManager.h"
#include "core/text/Localization.h"
#include "core/time/TimeManager.h"
#include "engine/Engine.h"
#include "platform/Platform.h"
#include "services/remote/Remote.h"

namespace game {
namespace {

using namespace std::chrono;

constexpr int ID_NOTIFY_PLAY_GAME1 = 1;
constexpr int ID_NOTIFY_PLAY_GAME2 = 2;
constexpr int ID_NOTIFY_PLAY_GAME3 = 3;
constexpr Remote<float> kOfflineHours{"config_push_noti_offline", 24};

// Time left until the given time of day, counted from the start of today. At 09:00 noon is 3 hours
// ahead; at 13:00 it is 1 hour past, so 24 hours are added and 23 remain.
seconds DelayUntil(minutes timeOfDay) {
    const DateTime now = TimeManager::GetCurrentRealTime();
    const microseconds ahead = TimeManager::ParseTimeStartDay(now) + timeOfDay - now;
    return duration_cast<seconds>(ahead) + (ahead < 0s ? 24h : 0h);
}

// Turns hours into milliseconds: the default 24 gives 86,400,000. The clamp turns a negative
// remote value into 0 and keeps a huge one within the range of the 64-bit cast.
milliseconds OfflineInterval() {
    constexpr float kLongest = 1e15f;
    return milliseconds{static_cast<std::int64_t>(std::clamp(kOfflineHours() * 60 * 60 * 1000, 0.f, kLongest))};
}

}  // namespace

// The text is formatted here, so it shows the level reached at scheduling time.
void SetNotify(const std::vector<std::string>& keyLocalize) {
    const auto schedule = [&](int id, milliseconds delay, milliseconds interval, const char* title) {
        Host().reminders.ScheduleRepeating(
            {.id = id,
             .delay = delay,
             .interval = interval,
             .title = title,
             .text = Localization::Format(Random::Pick(keyLocalize), DataManager::CurrentLevel()),
             .color = {255, 68, 68, 255},
             .sound = true,
             .vibrate = true,
             .lights = true,
             .channel = "default"});
    };
    Host().reminders.ClearAll();
    schedule(ID_NOTIFY_PLAY_GAME1, DelayUntil(12h), 24h, "Destroy all enemies");
    schedule(ID_NOTIFY_PLAY_GAME2, DelayUntil(20h + 30min), 24h, "Destroy all enemies");
    schedule(ID_NOTIFY_PLAY_GAME3, OfflineInterval(), OfflineInterval(), "Vornik: Can you pass it ?");
}

}  // namespace game
