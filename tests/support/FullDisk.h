#pragma once

#include <cstddef>

#include <sys/resource.h>

/// While it lives, this process cannot write to any file beyond its first `room` bytes.
class FullDisk {
public:
    explicit FullDisk(std::size_t room = 0);
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk();

private:
    rlimit before{};
};
