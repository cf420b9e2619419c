#pragma once

#include <functional>

#include "platform/Mailbox.h"

/// Runs what arrives in the mailbox until `isDone` holds. Fails the test when that takes unreasonably long.
void RunMailboxUntil(const platform::Mailbox& mailbox, const std::function<bool()>& isDone);

/// Waits for another thread or process to make `isDone` hold, and fails the test likewise.
void WaitInRealTime(const std::function<bool()>& isDone);
