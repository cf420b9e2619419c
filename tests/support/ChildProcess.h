#pragma once

#include <functional>

#include <sys/types.h>

/// Runs a function in a forked process, which is killed with SIGKILL when this goes or the test program dies.
class ChildProcess {
public:
    explicit ChildProcess(const std::function<void()>& run);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

private:
    pid_t id;
};
