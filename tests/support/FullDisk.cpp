/*
 * Lowers only the soft limit on file size, so that the destructor can raise it again without
 * privileges.
 */
#include "support/FullDisk.h"

FullDisk::FullDisk(std::size_t room) {
    getrlimit(RLIMIT_FSIZE, &before);
    const rlimit limit{.rlim_cur = room, .rlim_max = before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
}

FullDisk::~FullDisk() { setrlimit(RLIMIT_FSIZE, &before); }
