#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/audio/Voice.h"

namespace platform {

/// The sound device. Opening it and decoding happen on a thread of its own, so no call waits for them; without a
/// device it logs one line and stays silent. One at a time, and within the life of the window if there is one.
class AudioOutput {
public:
    AudioOutput();

    /// All that is to sound from now on: a voice starts when it first appears here, and stops when it is left out.
    void Play(std::vector<Voice> voices);

private:
    void Run(const std::stop_token& stop);

    std::mutex mutex;
    std::condition_variable_any changed;
    std::vector<Voice> wanted;
    std::jthread worker;
};

}  // namespace platform
