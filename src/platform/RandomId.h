#pragma once

#include <string>

namespace platform {

/// 32 hexadecimal digits from the system's entropy, whatever the game's seed.
std::string RandomId();

}  // namespace platform
