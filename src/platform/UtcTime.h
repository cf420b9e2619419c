#pragma once

#include <chrono>

namespace platform {

using UtcTime = std::chrono::sys_time<std::chrono::microseconds>;

}  // namespace platform
