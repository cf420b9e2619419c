/*
 * Holds configuration texts in three layers: defaults, active values and a fetched answer that
 * waits for activation. Fetch turns a file or a server reply into the waiting answer through
 * Accept; ActivateFetched moves it into place and stores it as the cache, which the constructor
 * loads in the next run. Find looks at the active values before the defaults.
 */
#include "platform/services/RemoteConfigClient.h"

#include <nlohmann/json.hpp>

#include "platform/DeviceClock.h"
#include "platform/Md5.h"
#include "platform/network/HttpClient.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"

namespace platform {
namespace {

using Json = nlohmann::json;

constexpr std::string_view kSourceFile = "remote.json";
constexpr std::string_view kCacheFile = "remote-cache.json";

/// Turning a value back into text recurses, so deeper nesting could exhaust the stack.
constexpr int kMaxDepth = 64;

std::optional<Json> ParseObject(std::string_view text) {
    bool isTooDeep = false;
    const auto watchDepth = [&isTooDeep](int depth, Json::parse_event_t, const Json&) {
        isTooDeep |= depth > kMaxDepth;
        return true;
    };
    // The last argument turns exceptions off: malformed text gives a discarded value, which is no
    // object. The callback just raises a flag and drops nothing.
    Json json = Json::parse(text, watchDepth, false);
    if (isTooDeep || !json.is_object()) return std::nullopt;
    return json;
}

RemoteConfigClient::Values TextsOf(const Json& object) {
    RemoteConfigClient::Values values;
    for (const auto& [key, value] : object.items()) {
        // The number 5 becomes the text 5. A null leaves the key out, so Find falls back to its
        // default.
        if (!value.is_null()) values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return values;
}

}  // namespace

RemoteConfigClient::RemoteConfigClient(const Settings& settings, const DataFolder& folder, const DeviceClock& clock,
                                       HttpClient& http, Mailbox mailbox)
    : url(settings.remoteConfigUrl), folder(folder), clock(clock), http(http), mailbox(std::move(mailbox)) {
    Load();
}

const std::string* RemoteConfigClient::Find(std::string_view key) const {
    census.Note(key);
    for (const Values* values : {&active.values, &defaults}) {
        if (const auto found = values->find(key); found != values->end()) return &found->second;
    }
    return nullptr;
}

void RemoteConfigClient::Fetch(std::chrono::seconds cacheTime, std::function<void()> onDone) {
    status = FetchStatus::Pending;
    const auto finish = [this, onDone = std::move(onDone)](FetchStatus outcome) {
        // Set before the callback, which can then read the outcome and activate the values.
        status = outcome;
        onDone();
    };

    if (url.empty()) {
        mailbox.Post([this, finish, text = ReadFile(folder.PathOf(kSourceFile))] {
            finish(text ? Accept(*text) : FetchStatus::Failure);
        });
    } else if (IsCacheFresh(cacheTime)) {
        // The active values are recent enough, so no new answer is put in waiting.
        mailbox.Post([finish] { finish(FetchStatus::Success); });
    } else {
        http.Get(url, [this, finish](const HttpReply& reply) {
            if (!reply.Succeeded()) Log::Info("The remote configuration was not fetched: {}", reply.error);
            finish(reply.Succeeded() ? Accept(reply.body) : FetchStatus::Failure);
        });
    }
}

void RemoteConfigClient::ActivateFetched() {
    if (!fetched) return;
    active = std::move(*fetched);
    fetched.reset();
    Store();
}

bool RemoteConfigClient::IsCacheFresh(std::chrono::seconds cacheTime) const {
    const UtcTime now = clock.UtcNow();
    // With a cache time of 3600 s, an answer of 10:00 is fresh at 10:59 and stale at 11:00. One
    // from the future, as after the clock was set back, counts as stale too.
    return active.source == Md5Hex(url) && active.time <= now && active.time > now - cacheTime;
}

std::optional<RemoteConfigClient::Values> RemoteConfigClient::ParseValues(std::string_view json) {
    const std::optional<Json> object = ParseObject(json);
    return object ? std::optional{TextsOf(*object)} : std::nullopt;
}

FetchStatus RemoteConfigClient::Accept(std::string_view json) {
    std::optional<Values> values = ParseValues(json);
    if (!values) {
        Log::Warning("The remote configuration from {} is ignored: it is no JSON object",
                     url.empty() ? kSourceFile : "the server");
        return FetchStatus::Failure;
    }
    // An address may hold a password, so only its digest is stored.
    fetched = Answer{.values = std::move(*values), .source = Md5Hex(url), .time = clock.UtcNow()};
    return FetchStatus::Success;
}

void RemoteConfigClient::Load() {
    // Not const, because indexing a missing key then adds a null, which fails the type checks
    // below. Those come before the reads, which throw on a wrong type.
    Json cache = ParseObject(ReadFile(folder.PathOf(kCacheFile)).value_or("")).value_or(Json::object());
    if (!cache["values"].is_object() || !cache["source"].is_string() || !cache["time_us"].is_number_integer()) return;
    active = {.values = TextsOf(cache["values"]),
              .source = cache["source"].get<std::string>(),
              .time = UtcTime{UtcTime::duration{cache["time_us"].get<UtcTime::rep>()}}};
}

void RemoteConfigClient::Store() const {
    // The values are texts by now, so a 5 is stored as a string and Load gets the same text back.
    const Json cache{
        {"source", active.source}, {"time_us", active.time.time_since_epoch().count()}, {"values", active.values}};
    WriteFileAtomically(folder.PathOf(kCacheFile), cache.dump(2) + '\n');
}

}  // namespace platform
