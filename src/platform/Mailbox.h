#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace platform {

/// Carries results from other threads to the main loop. Copies share one queue, so a thread that outlives the app
/// posts into a queue that nobody reads instead of into freed memory.
class Mailbox {
public:
    using Task = std::function<void()>;

    Mailbox();

    /// Any thread may post.
    void Post(Task task) const;

    /// Everything posted so far, oldest first.
    std::vector<Task> Collect() const;

private:
    struct Queue;
    std::shared_ptr<Queue> queue;
};

}  // namespace platform
