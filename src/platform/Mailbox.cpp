/*
 * Guards a shared task list with a mutex. Collect swaps the whole list out, so tasks can run
 * unlocked, and one that posts again waits for the next Collect.
 */
#include "platform/Mailbox.h"

#include <mutex>
#include <utility>

namespace platform {

struct Mailbox::Queue {
    std::mutex mutex;
    std::vector<Task> tasks;
};

Mailbox::Mailbox() : queue(std::make_shared<Queue>()) {}

void Mailbox::Post(Task task) const {
    const std::scoped_lock lock(queue->mutex);
    queue->tasks.push_back(std::move(task));
}

std::vector<Mailbox::Task> Mailbox::Collect() const {
    const std::scoped_lock lock(queue->mutex);
    return std::exchange(queue->tasks, {});
}

}  // namespace platform
