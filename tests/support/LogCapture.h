#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "platform/Log.h"

/// Collects the warnings and errors logged while it lives. One at a time.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    std::vector<std::string> Lines() const;

private:
    mutable std::mutex mutex;
    std::vector<std::string> lines;
};
