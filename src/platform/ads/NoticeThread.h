#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/Mailbox.h"

namespace platform {

/// A client's own thread, from which its notices reach the mailbox in the order in which they were sent.
class NoticeThread {
public:
    /// With `isLockstep`, `Send` waits for the thread, so that the frame in which a notice arrives is not left to
    /// chance.
    NoticeThread(Mailbox mailbox, bool isLockstep);

    void Send(Mailbox::Task notice);

private:
    void Run(const std::stop_token& stop);

    const Mailbox mailbox;
    const bool isLockstep;

    std::mutex mutex;
    std::condition_variable_any changed;
    std::vector<Mailbox::Task> notices;

    std::jthread thread;
};

}  // namespace platform
