#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/Mailbox.h"

namespace platform {

class DataFolder;

enum class DependencyStatus { Available, UnavailableOther };

struct EventParameter {
    std::string name;
    std::variant<std::int64_t, double, std::string> value;
};

/// Writes events and user properties to analytics.jsonl, one a line; nothing leaves the machine. A full file becomes
/// analytics.jsonl.old, in place of the one before it.
class AnalyticsClient {
public:
    static constexpr std::uintmax_t kMaxFileBytes = 1 << 20;

    AnalyticsClient(const DataFolder& folder, Mailbox mailbox);

    /// All that this client depends on is a file that it can write to.
    DependencyStatus CheckDependencies() const;

    /// Begins a new file, and calls `onDone` through the mailbox.
    void FixDependencies(std::function<void()> onDone);

    void LogEvent(std::string_view name, const std::vector<EventParameter>& parameters = {});
    void SetUserProperty(std::string_view name, std::string_view value);

private:
    void AppendLine(const std::string& line);
    void RetireFile();

    std::string path;
    Mailbox mailbox;
};

}  // namespace platform
