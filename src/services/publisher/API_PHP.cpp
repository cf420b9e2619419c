/*
 * Turns the user record and the level log into JSON and posts each as a form field to the
 * publisher's server. Both go through Post, which parses the reply and passes a readable one to
 * the caller's function. A non-zero status marks the user as posted or advances the last confirmed
 * level, and AnalyticsController decides from these what is still due.
 */
#include "services/publisher/API_PHP.h"

#include <nlohmann/json.hpp>

#include "core/app/Config.h"
#include "core/util/Saturating.h"
#include "engine/Engine.h"
#include "platform/Platform.h"
#include "platform/services/JsonText.h"
#include "services/analytics/AnalyticsController.h"

namespace game::API_PHP {
namespace {

using Json = nlohmann::ordered_json;

Json ToJson(const Sender& sender) {
    return {{"ID_User", sender.ID_User}, {"version", sender.version}, {"os", sender.os}, {"date", sender.date}};
}

Json ToJson(const DataUser& user) {
    // The cast selects the Sender overload; without it this function would call itself without
    // end.
    Json record = ToJson(static_cast<const Sender&>(user));
    record["phone_name"] = user.phone_name;
    record["id_games"] = Config::ID_GAME;
    return record;
}

Json ToJson(const EventLevelData& level) {
    return {{"id_level", level.id_level},
            {"is_win", level.is_win},
            {"num_respawn", level.num_respawn},
            {"num_played", level.num_played},
            {"time", level.time},
            {"coin", level.coin},
            {"gem", level.gem},
            {"enegry", level.enegry},
            {"feedback", level.feedback}};
}

void Post(std::string_view path, const std::string& content, const std::function<void(DataPost)>& onReply) {
    const std::string& server = Host().settings.publisherUrl;
    // With no server configured nothing is sent and onReply does not run, so the data stays due.
    if (server.empty()) return;
    // onReply is captured by copy, since the reply can come after Post has returned.
    Host().http.PostForm(server + std::string{path}, {{"content", content}},
                         [onReply](const platform::HttpReply& reply) {
                             if (!reply.Succeeded())
                                 Log::Debug("The publisher's server was not reached: {}", reply.error);
                             // The body is read after a failed request too; if it holds no usable
                             // status, onReply is not called.
                             if (const auto answer = ReadReply(reply.body)) onReply(*answer);
                         });
}

}  // namespace

void PosDataUser() {
    const DataUser user{Sender::Current(), Host().device.ModelName()};
    Post(Config::LINK_SERVER_USER_DATA, platform::JsonText(ToJson(user)),
         [](DataPost reply) { AnalyticsController::IsPostDataUserSucess.Set(reply.status != 0); });
}

void PosDataEvent(const DataPostModel& dataPost) {
    // More levels may be won before the reply comes, and it does not confirm those.
    const int lastLevel = dataPost.Data_Time_Play.empty() ? 0 : dataPost.Data_Time_Play.back().id_level;
    Post(Config::LINK_SERVER, ExportJsonToPost(dataPost), [lastLevel](DataPost reply) {
        // A log without levels has lastLevel 0 and must not set the stored progress back.
        if (reply.status != 0 && lastLevel > 0) AnalyticsController::LastLevelWinPostSuccess.Set(lastLevel);
    });
}

std::string ExportJsonToPost(const DataPostModel& dataPost) {
    Json levels = Json::array();
    for (const EventLevelData& level : dataPost.Data_Time_Play) levels.push_back(ToJson(level));
    Json record{{"id_games", Config::ID_GAME}};
    // The model is written here as a plain Sender. The ordered JSON type keeps insertion order, so
    // the levels come last.
    record.update(ToJson(dataPost));
    record["Data_Time_Play"] = std::move(levels);
    return platform::JsonText(record);
}

std::optional<DataPost> ReadReply(const std::string& text) {
    const auto reply = nlohmann::json::parse(text, nullptr, false);
    // Broken text parses to a discarded value instead of throwing, and find on anything but an
    // object gives end, so both lead to nullopt.
    const auto status = reply.find("status");
    if (status == reply.end() || !status->is_number_integer()) return std::nullopt;
    // A plain cast to a 32-bit int would turn 4294967296 into 0, which callers take as
    // unconfirmed.
    return DataPost{Saturated(status->get<std::int64_t>())};
}

std::string GetTimestamp(DateTime time) {
    using namespace std::chrono;
    std::string digits = FormatDate(time);
    std::erase_if(digits, [](char letter) { return letter < '0' || letter > '9'; });
    // Appends the fraction of the second in units of 100 microseconds, padded to four digits: 12.3
    // milliseconds become 0123.
    return fmt::format("{}{:04}", digits, (time - floor<seconds>(time)) / 100us);
}

}  // namespace game::API_PHP
