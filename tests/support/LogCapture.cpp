/*
 * Taps the log under a lock, as lines may come from several threads, and removes the tap before
 * the object goes.
 */
#include "support/LogCapture.h"

namespace Log = platform::Log;

LogCapture::LogCapture() {
    Log::Tap([this](Log::Level level, const std::string& line) {
        const std::scoped_lock lock(mutex);
        if (level >= Log::Level::Warning) lines.push_back(line);
    });
}

LogCapture::~LogCapture() { Log::Tap({}); }

std::vector<std::string> LogCapture::Lines() const {
    const std::scoped_lock lock(mutex);
    return lines;
}
