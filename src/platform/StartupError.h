#pragma once

#include <stdexcept>

namespace platform {

/// A reason why the game cannot run here. Its text is the one message that the player gets to see.
class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace platform
