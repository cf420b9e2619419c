#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <span>
#include <vector>

#include "platform/audio/Voice.h"

namespace platform {

/// Mixes decoded sounds over the music, at any pitch and with a limiter, neither of which SDL's channels have.
/// `Update` and `MixInto` may run on different threads.
class Sampler {
public:
    /// Left and right in turn.
    using Samples = std::span<const std::int16_t>;

    /// `decode` gives a file's samples, which must outlive the sampler.
    void Update(const std::vector<Voice>& voices, const std::function<Samples(const std::string& file)>& decode);
    void MixInto(std::span<std::int16_t> stream);

private:
    struct Channel {
        void AddTo(std::span<float> sum);

        Voice voice;
        Samples samples;
        double frame = 0;
        /// Follows the voice's gain within a few milliseconds, so that a stop does not click.
        float gain = 0;
        bool stopped = false;
    };

    std::mutex mutex;
    std::map<int, Channel> channels;
    std::vector<float> sum;
    float limit = 1;
};

}  // namespace platform
