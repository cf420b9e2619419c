/*
 * Polls a condition until it holds or thirty seconds pass on the steady clock.
 */
#include "support/Waiting.h"

#include <thread>

#include <gtest/gtest.h>

using namespace std::chrono;

void RunMailboxUntil(const platform::Mailbox& mailbox, const std::function<bool()>& isDone) {
    WaitInRealTime([&] {
        for (const auto& task : mailbox.Collect()) task();
        return isDone();
    });
}

void WaitInRealTime(const std::function<bool()>& isDone) {
    const auto deadline = steady_clock::now() + 30s;
    while (!isDone()) {
        // A fatal assertion returns from this function alone, so the caller runs on after a
        // timeout.
        ASSERT_LT(steady_clock::now(), deadline) << "What the test waits for never happened";
        std::this_thread::sleep_for(1ms);
    }
}
