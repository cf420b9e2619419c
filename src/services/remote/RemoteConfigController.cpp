/*
 * Reads settings as text from the platform's remote config and converts them, with the caller's
 * default as the way out of a failed conversion. The typed getters all rest on GetConfig, and JSON
 * records go through ReadJson. A completed fetch is activated first and then announced with
 * ReloadConfig, whereas dataLevel changes only when Init runs.
 */
#include "services/remote/RemoteConfigController.h"

#include <charconv>

#include <nlohmann/json.hpp>

#include "core/text/Trim.h"
#include "engine/Engine.h"
#include "engine/base/MessageBroker.h"
#include "engine/base/TypeName.h"
#include "platform/Platform.h"

namespace game {

REGISTER_COMPONENT(RemoteConfigController);

namespace {

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    // from_chars accepts a minus but no plus, so "+5" needs its sign removed. "+-5" keeps the plus
    // and is therefore refused.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must convert, so "12abc" gives nothing, and neither does a number out of
    // range. The finite check drops "inf" and "nan", which from_chars accepts for a float.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<bool> ParseBool(std::string text) {
    for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    const auto isOneOf = [&](std::initializer_list<std::string_view> words) { return std::ranges::count(words, text); };
    if (isOneOf({"1", "true", "t", "yes", "y", "on"})) return true;
    // A key with empty text is an answer of false, even where the caller's default is true. The
    // number getters give the default for it.
    if (isOneOf({"0", "false", "f", "no", "n", "off", ""})) return false;
    return std::nullopt;
}

}  // namespace

std::optional<int> ParseInteger(std::string_view text) { return ParseNumber<int>(text); }

bool RemoteConfigController::GetBoolConfig(std::string_view key, bool defaultValue) {
    const auto text = GetConfig(key);
    return text ? ParseBool(*text).value_or(defaultValue) : defaultValue;
}

int RemoteConfigController::GetIntConfig(std::string_view key, int defaultValue) {
    return ParseInteger(GetStringConfig(key, "")).value_or(defaultValue);
}

float RemoteConfigController::GetFloatConfig(std::string_view key, float defaultValue) {
    std::string text = GetStringConfig(key, "");
    std::erase(text, ',');  // A comma separates groups of digits.
    return ParseNumber<float>(text).value_or(defaultValue);
}

std::string RemoteConfigController::GetStringConfig(std::string_view key, std::string_view defaultValue) {
    return GetConfig(key).value_or(std::string{defaultValue});
}

std::optional<std::string> RemoteConfigController::GetConfig(std::string_view key) {
    const std::string* text = Host().remoteConfig.Find(key);
    return text ? std::optional{*text} : std::nullopt;
}

void RemoteConfigController::GetConfigLive(std::string_view key,
                                           const Callback<const std::optional<std::string>&>& OnFetchSuccess,
                                           const Action& OnFetchError) {
    // Answers at once from the values already active and starts no fetch. One that is still
    // pending is answered as an error.
    switch (Host().remoteConfig.LastFetchStatus()) {
        case platform::FetchStatus::Success: OnFetchSuccess(GetConfig(key)); break;
        case platform::FetchStatus::Pending:
        case platform::FetchStatus::Failure: OnFetchError(); break;
        case platform::FetchStatus::NoFetchYet: break;
    }
}

void RemoteConfigController::RemoteConfigFirebaseInit(const Defaults& defaults) {
    // Only the first call sets the defaults; later ones are ignored, whatever they pass.
    if (!std::exchange(*isInit, true)) Host().remoteConfig.SetDefaults(defaults);
}

void RemoteConfigController::FetchData() {
    // The callback is bound to the instance, so the component must have been created before this
    // is called.
    Host().remoteConfig.Fetch(std::chrono::hours{6}, Action{&*instance, FetchComplete});
}

void RemoteConfigController::Init() {
    // One bad row fails the whole record, and then the built-in configuration stands in for all
    // the rows.
    dataLevel = GetJsonConfig<DataLevelConfig>("data_level_config_2").value_or(DataLevelConfig{});
}

bool RemoteConfigController::ReadJson(std::string_view key, const std::type_info& recordType,
                                      const std::function<void(const nlohmann::json&)>& read) {
    const std::string text = GetStringConfig(key, "");
    // An unknown key and an empty text both end here without a log entry.
    if (text.empty()) return false;
    try {
        // `read` may throw halfway through filling the record. The false returned then makes
        // GetJsonConfig drop it.
        read(nlohmann::json::parse(text));
        return true;
    } catch (const std::exception& failure) {
        Log::Error("GetJsonConfig {} , key {}, exception: {}", TypeName(recordType), key, failure.what());
        return false;
    }
}

void RemoteConfigController::FetchComplete() {
    if (Host().remoteConfig.LastFetchStatus() != platform::FetchStatus::Success) return;
    // Must come before the message, so that listeners who read their settings in response get the
    // new values.
    Host().remoteConfig.ActivateFetched();
    MessageBroker::Publish(ReloadConfig{});
}

}  // namespace game
