/*
 * Appends JSON lines to a local file and starts a new one before the size limit is passed. Both
 * logging methods build one object and go through AppendLine, which retires a full file first.
 */
#include "platform/services/AnalyticsClient.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/services/JsonText.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"

namespace platform {

AnalyticsClient::AnalyticsClient(const DataFolder& folder, Mailbox mailbox)
    : path(folder.PathOf("analytics.jsonl")), mailbox(std::move(mailbox)) {}

DependencyStatus AnalyticsClient::CheckDependencies() const {
    // Appending nothing creates a missing file and proves it writable, without changing its
    // content.
    return AppendToFile(path, "") ? DependencyStatus::Available : DependencyStatus::UnavailableOther;
}

void AnalyticsClient::FixDependencies(std::function<void()> onDone) {
    RetireFile();
    mailbox.Post(std::move(onDone));
}

void AnalyticsClient::LogEvent(std::string_view name, const std::vector<EventParameter>& parameters) {
    auto params = nlohmann::ordered_json::object();
    for (const EventParameter& parameter : parameters) {
        std::visit([&](const auto& value) { params[parameter.name] = value; }, parameter.value);
    }
    AppendLine(JsonText({{"event", name}, {"params", params}}));
}

void AnalyticsClient::SetUserProperty(std::string_view name, std::string_view value) {
    AppendLine(JsonText({{"property", name}, {"value", value}}));
}

void AnalyticsClient::AppendLine(const std::string& line) {
    std::error_code missing;
    const std::uintmax_t size = std::filesystem::file_size(path, missing);
    // With 1048500 bytes in the file, a line of 75 and its newline just fill it; a line of 76
    // starts a new file.
    if (!missing && size + line.size() >= kMaxFileBytes) RetireFile();
    AppendToFile(path, line + '\n');
}

void AnalyticsClient::RetireFile() {
    std::error_code error;
    std::filesystem::rename(path, path + ".old", error);
    // If the rename fails, the current events are given up to free the name. A missing file ends
    // here without an error.
    if (error) std::filesystem::remove(path, error);
    if (error) Log::Warning("Cannot replace {}: {}", path, error.message());
}

}  // namespace platform
