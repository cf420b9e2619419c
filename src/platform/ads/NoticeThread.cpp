/*
 * Passes notices to the mailbox through a list under one mutex. The one condition variable serves
 * both ways: it wakes the thread for new notices, and a lockstep sender once the list has been
 * posted.
 */
#include "platform/ads/NoticeThread.h"

namespace platform {

NoticeThread::NoticeThread(Mailbox mailbox, bool isLockstep)
    : mailbox(std::move(mailbox)), isLockstep(isLockstep), thread([this](const std::stop_token& stop) { Run(stop); }) {}

void NoticeThread::Send(Mailbox::Task notice) {
    std::unique_lock lock(mutex);
    notices.push_back(std::move(notice));
    changed.notify_all();
    if (isLockstep) changed.wait(lock, [this] { return notices.empty(); });
}

void NoticeThread::Run(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    // After a stop request the wait still returns true while notices are left, so they are posted
    // before the thread ends.
    while (changed.wait(lock, stop, [this] { return !notices.empty(); })) {
        for (Mailbox::Task& notice : notices) mailbox.Post(std::move(notice));
        notices.clear();
        changed.notify_all();
    }
}

}  // namespace platform
