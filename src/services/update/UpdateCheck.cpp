/*
 * Asks the server once for the newest version and decides whether the player sees a notice. IsDue
 * says if the question is worth asking, and GetDataUpdateVersionHandle sends it, waits for the
 * reply and passes the parsed status to SetUpdate. An optional notice gets one chance, while a
 * forced one is shown again each time its box has gone.
 */
#include "services/update/UpdateCheck.h"

#include "core/app/Config.h"
#include "core/data/DataManager.h"
#include "core/loading/Context.h"
#include "core/time/TimeManager.h"
#include "engine/Engine.h"
#include "platform/Platform.h"
#include "services/remote/RemoteKeys.h"
#include "services/update/UpdateNewVersionBox.h"

namespace game::UpdateCheck {
namespace {

constexpr Remote<bool> kChecksForUpdates{"on_off_popup_update_version", false};

std::string QueryUrl() {
    const platform::HttpFields query{
        {"code", std::to_string(Host().settings.publisherAppCode)},
        {"date_install", FormatDate(DataManager::TimeInstallGame())},
        {"version", std::to_string(Config::VersionCodeAll)},
        {"deviceID", Host().device.Id()},
        {"country", Host().device.SystemLanguage()},
        {"id_partner", std::to_string(Config::ID_GAME)},
        {"packageName", std::string{Config::package_name}},
    };
    return fmt::format("{}{}?{}", Host().settings.publisherUrl, Config::LINK_SERVER_GET_VERSION_UPDATE,
                       platform::EncodeFields(query));
}

/// Is filled when the answer comes, even if nobody waits for it any more.
std::shared_ptr<std::optional<platform::HttpReply>> Ask() {
    // Shared by the routine and the HTTP callback, so the reply has a place to land even if the
    // routine has been dropped.
    auto answer = std::make_shared<std::optional<platform::HttpReply>>();
    Host().http.Get(QueryUrl(), [answer](const platform::HttpReply& reply) { *answer = reply; });
    return answer;
}

bool IsOptionalNoticeDue(const UpdateStatus& updateData) {
    if (DataManager::IsDontShowAgainPopupUpdate(updateData.version)) return false;
    const DateTime lastShown = DataManager::LastTimeShowPopupUpdate();
    // With an offset of 86400 and a notice shown 3600 seconds ago, this one is held back.
    return TimeManager::CaculateTime(lastShown, TimeManager::GetCurrentRealTime()) >= updateData.offset_show;
}

}  // namespace

bool IsDue() {
    // The level must be above the setting: with its default of 3, checks begin at level 4. The
    // switch is off unless the remote config turns it on.
    return !Host().settings.publisherUrl.empty() && kChecksForUpdates() &&
           DataManager::CurrentLevel() > kLevelPlayImmediately();
}

Routine GetDataUpdateVersionHandle() {
    const auto answer = Ask();
    co_await Until([&] { return answer->has_value(); });
    // Refers into the shared answer, which the routine's own `answer` keeps alive across the
    // waits.
    const platform::HttpReply& reply = **answer;
    if (!reply.Succeeded()) {
        Log::Debug("The update check failed: {}", reply.error);
        co_return;
    }
    const std::optional<UpdateStatus> updateData = UpdateStatus::Parse(reply.body);
    if (!updateData) co_return;

    // A popup goes with its scene, so the notice waits for one that stays, and a forced one comes back in the next.
    while (true) {
        co_await Until([] { return !Context::IsChangingScene(); });
        // Only a forced notice that was shown goes round again; the optional one is finished after
        // this call.
        if (!SetUpdate(*updateData) || !updateData->IsForced()) co_return;
        co_await Until([] { return !UpdateNewVersionBox::IsUp(); });
    }
}

bool SetUpdate(const UpdateStatus& updateData) {
    // An equal version counts as up to date, even when the status is forced.
    if (Config::VersionCodeAll >= updateData.version) return false;
    // A forced notice skips both the player's opt-out and the interval. A status other than 1 or 2
    // shows nothing.
    const bool isDue = updateData.IsForced() || (updateData.IsOptional() && IsOptionalNoticeDue(updateData));
    if (isDue) UpdateNewVersionBox::Setup()->Show(updateData);
    return isDue;
}

}  // namespace game::UpdateCheck
