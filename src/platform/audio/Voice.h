#pragma once

#include <string>

namespace platform {

/// One playing of a sound file.
struct Voice {
    /// Tells it from every other playing, past or present.
    int id = 0;
    std::string file;
    /// Decoded as it plays. Only the newest such voice is heard, and it ignores `pitch`.
    bool streamed = false;
    bool loop = false;
    bool paused = false;
    float pitch = 1;
    float gain = 1;

    bool operator==(const Voice&) const = default;
};

}  // namespace platform
