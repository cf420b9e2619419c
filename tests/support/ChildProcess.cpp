#include "support/ChildProcess.h"

#include <csignal>
#include <stdexcept>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

ChildProcess::ChildProcess(const std::function<void()>& run) : id(fork()) {
    if (id < 0) throw std::runtime_error("Cannot fork");
    if (id > 0) return;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // An exception must not lead the child back into the test program.
    [&]() noexcept { run(); }();
    _exit(0);
}

ChildProcess::~ChildProcess() {
    kill(id, SIGKILL);
    waitpid(id, nullptr, 0);
}
