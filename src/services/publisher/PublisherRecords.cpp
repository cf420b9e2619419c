/*
 * Fills the part that the publisher's records share from the device, the build and the clock at
 * the call.
 */
#include "services/publisher/PublisherRecords.h"

#include "core/app/Config.h"
#include "core/time/Steadwick.h"
#include "engine/Engine.h"
#include "platform/Platform.h"

namespace game {

Sender Sender::Current() {
    return {.ID_User = Host().device.Id(),
            .version = std::to_string(Config::versionCode),
            .os = "android",
            .date = FormatDate(Steadwick::Now())};
}

}  // namespace game
