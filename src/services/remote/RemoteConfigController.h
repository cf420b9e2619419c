#pragma once

#include <functional>
#include <map>
#include <optional>

#include <nlohmann/json_fwd.hpp>

#include "core/Singleton.h"
#include "services/remote/DataLevelConfig.h"

namespace game {

/// Published on the message broker when fetched values have been activated.
struct ReloadConfig {};

/// Reads the remote values. No getter fails: a key that is unknown, or whose text does not convert, gives the caller's
/// default. Features name their keys with `Remote`.
class RemoteConfigController : public Component, public Singleton<RemoteConfigController> {
public:
    using Defaults = std::map<std::string, std::string, std::less<>>;

    static bool GetBoolConfig(std::string_view key, bool defaultValue);
    static int GetIntConfig(std::string_view key, int defaultValue);
    static float GetFloatConfig(std::string_view key, float defaultValue);
    static std::string GetStringConfig(std::string_view key, std::string_view defaultValue);

    /// The record that `from_json` makes of the key's text.
    template <class T>
    static std::optional<T> GetJsonConfig(std::string_view key) {
        T record;
        const bool read = ReadJson(key, typeid(T), [&](const nlohmann::json& json) { from_json(json, record); });
        return read ? std::optional{std::move(record)} : std::nullopt;
    }

    static std::optional<std::string> GetConfig(std::string_view key);
    /// Answers by how the last fetch went; before the first it does not answer.
    static void GetConfigLive(std::string_view key, const Callback<const std::optional<std::string>&>& OnFetchSuccess,
                              const Action& OnFetchError);

    static void RemoteConfigFirebaseInit(const Defaults& defaults);
    /// What is fetched counts from the moment it arrives, and in later runs.
    static void FetchData();

    void Init();

    /// Read once at start-up, so it is what the last run fetched.
    DataLevelConfig dataLevel;

protected:
    void OnCreate() override { instance = this; }

private:
    static bool ReadJson(std::string_view key, const std::type_info& recordType,
                         const std::function<void(const nlohmann::json&)>& read);
    static void FetchComplete();

    static inline Static<bool> isInit;
};

/// A decimal 32-bit number, with a sign and white space around it allowed.
std::optional<int> ParseInteger(std::string_view text);

}  // namespace game
