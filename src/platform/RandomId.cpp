/*
 * Joins four 32-bit draws, each padded to eight digits: 42 becomes 0000002a.
 */
#include "platform/RandomId.h"

#include <random>

#include <fmt/core.h>

namespace platform {

std::string RandomId() {
    std::random_device entropy;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
}

}  // namespace platform
