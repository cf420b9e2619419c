/*
 * Runs a thread that sleeps until there are changes or a drain, takes everything in `waiting` as
 * one batch and writes it with the lock released. Submit and Drain reach it only through fields
 * guarded by `mutex`, and one condition variable wakes both sides.
 */
#include "platform/storage/SaveWriter.h"

#include <utility>

#include "platform/Log.h"

namespace platform {
namespace {

constexpr std::chrono::milliseconds kRetryDelay{500};

}  // namespace

SaveWriter::SaveWriter(SaveFile file)
    : file(std::move(file)), thread([this](const std::stop_token& stop) { Run(stop); }) {}

void SaveWriter::Submit(SavedValues changes) {
    const std::scoped_lock lock(mutex);
    // merge adds only the keys that `changes` lacks, so the newer value wins: {a:5} joined with a
    // waiting {a:1, b:2} gives {a:5, b:2}.
    changes.merge(waiting);
    waiting = std::move(changes);
    changed.notify_all();
}

bool SaveWriter::Drain() {
    std::unique_lock lock(mutex);
    ++drainsAsked;
    changed.notify_all();
    changed.wait(lock, [this] { return drainsDone == drainsAsked; });
    return isSaved;
}

void SaveWriter::Run(const std::stop_token& stop) {
    const auto isDraining = [this] { return drainsDone != drainsAsked; };
    std::unique_lock lock(mutex);
    // A stop ends the loop even with changes waiting, so the owner has to drain first, as the
    // destructor of Preferences does.
    while (changed.wait(lock, stop, [&] { return !waiting.empty() || isDraining(); }) && !stop.stop_requested()) {
        SavedValues changes = std::exchange(waiting, {});
        // Noted before unlocking: a drain asked for during the write is not counted as done and
        // gets another round.
        const std::uint64_t drains = drainsAsked;
        lock.unlock();
        const bool written = changes.empty() || TryWrite(changes);
        lock.lock();

        isSaved = written;
        drainsDone = drains;
        changed.notify_all();
        if (!written) {
            // Merging keeps the newer value of a key that is in both.
            waiting.merge(changes);
            // A drain or a stop cuts the delay short; a mere Submit does not.
            changed.wait_for(lock, stop, kRetryDelay, isDraining);
        }
    }
}

bool SaveWriter::TryWrite(const SavedValues& changes) {
    try {
        file.Write(changes);
        if (!std::exchange(lastError, "").empty()) Log::Info("Progress is being saved again");
        return true;
    } catch (const SaveError& error) {
        if (lastError != error.what()) Log::Error("Cannot save progress, and will try again: {}", error.what());
        lastError = error.what();
        return false;
    }
}

}  // namespace platform
