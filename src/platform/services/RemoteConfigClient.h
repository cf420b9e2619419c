#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Mailbox.h"
#include "platform/UtcTime.h"
#include "platform/storage/KeyCensus.h"

namespace platform {

class DataFolder;
class DeviceClock;
class HttpClient;
struct Settings;

enum class FetchStatus { NoFetchYet, Pending, Success, Failure };

/// Texts by key, fetched as a JSON object from the address in the settings, or else from remote.json in the data
/// folder. Fetched values count once they are activated, and from then on in later runs too. For the main thread only.
class RemoteConfigClient {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    RemoteConfigClient(const Settings& settings, const DataFolder& folder, const DeviceClock& clock, HttpClient& http,
                       Mailbox mailbox);

    /// The texts of a fetched JSON object: a string as it stands, another value as JSON, and no null. Nothing for a
    /// text that is no object, or that is nested too deeply.
    static std::optional<Values> ParseValues(std::string_view json);

    void SetDefaults(Values values) { defaults = std::move(values); }

    /// The activated text, else the default, else null. It lasts until the next activation or change of defaults.
    const std::string* Find(std::string_view key) const;

    /// Calls `onDone` through the mailbox, whatever the outcome. A server is not asked again within `cacheTime` of its
    /// last activated answer; the file is always read. A missing file is a failure, and a failure changes no value.
    void Fetch(std::chrono::seconds cacheTime, std::function<void()> onDone);

    FetchStatus LastFetchStatus() const { return status; }

    /// Replaces all activated values with those fetched since the last activation, if there are any.
    void ActivateFetched();

private:
    struct Answer {
        Values values;
        /// Tells one source from another, so that a new address is asked at once.
        std::string source;
        UtcTime time;
    };

    bool IsCacheFresh(std::chrono::seconds cacheTime) const;
    FetchStatus Accept(std::string_view json);
    void Load();
    void Store() const;

    std::string url;
    const DataFolder& folder;
    const DeviceClock& clock;
    HttpClient& http;
    Mailbox mailbox;

    Values defaults;
    Answer active;
    std::optional<Answer> fetched;
    FetchStatus status = FetchStatus::NoFetchYet;
    KeyCensus census{"remote"};
};

}  // namespace platform
