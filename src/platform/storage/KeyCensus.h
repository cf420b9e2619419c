#pragma once

#include <set>
#include <string>
#include <string_view>

#include "platform/Log.h"

namespace platform {

/// Writes a debug line the first time each key is asked for, so that a run's log names every key that it read,
/// computed ones too. It keeps nothing while the debug level is off.
class KeyCensus {
public:
    explicit KeyCensus(std::string_view kind) : kind(kind) {}

    void Note(std::string_view key) const {
        if (!Log::IsEnabled(Log::Level::Debug) || seen.contains(key)) return;
        seen.emplace(key);
        Log::Debug("First read of the {} key \"{}\"", kind, key);
    }

private:
    std::string_view kind;
    mutable std::set<std::string, std::less<>> seen;
};

}  // namespace platform
