#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

#include "platform/storage/SaveFile.h"

namespace platform {

/// Commits to the save on a thread of its own. Changes that come faster than the disk takes them, or that it refused,
/// are joined into one transaction; those handed over together are never parted.
class SaveWriter {
public:
    explicit SaveWriter(SaveFile file);

    void Submit(SavedValues changes);

    /// Tries at once to commit all that was submitted, and tells whether it is on disk.
    bool Drain();

private:
    void Run(const std::stop_token& stop);
    bool TryWrite(const SavedValues& changes);

    SaveFile file;
    /// What was logged about the failure that still lasts.
    std::string lastError;

    std::mutex mutex;
    std::condition_variable_any changed;
    SavedValues waiting;
    std::uint64_t drainsAsked = 0;
    std::uint64_t drainsDone = 0;
    bool isSaved = true;

    std::jthread thread;
};

}  // namespace platform
