/*
 * Keeps a channel for each voice id and adds them, resampled, to the music already in the stream.
 * `Update` sets targets, and `MixInto` moves the gains towards them frame by frame, so a voice
 * that is left out fades before a later `Update` erases it. Files are decoded before the lock is
 * taken, as mixing would otherwise wait for them.
 */
#include "platform/audio/Sampler.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr float kHeadroom = 0.6f;
constexpr float kCeiling = 31000;
// Both per frame of sound.
constexpr float kGainStep = 1.f / 256;
constexpr float kLimiterRelease = 1.f / 8192;

}  // namespace

void Sampler::Update(const std::vector<Voice>& voices, const std::function<Samples(const std::string&)>& decode) {
    std::vector<Channel> wanted;
    for (const Voice& voice : voices) {
        if (!voice.streamed) wanted.push_back({.voice = voice, .samples = decode(voice.file), .gain = voice.gain});
    }

    const std::lock_guard lock(mutex);
    // A sound that has run out but is still listed must keep its channel, or it would start afresh
    // below.
    std::erase_if(channels, [](const auto& entry) { return entry.second.stopped && entry.second.gain == 0; });
    for (auto& [id, channel] : channels) channel.stopped = true;
    for (const Channel& fresh : wanted) {
        // A known id keeps its position and gain; a new one starts at full gain.
        Channel& channel = channels.try_emplace(fresh.voice.id, fresh).first->second;
        channel.voice = fresh.voice;
        channel.stopped = false;
    }
}

void Sampler::MixInto(std::span<std::int16_t> stream) {
    const std::lock_guard lock(mutex);
    sum.assign(stream.begin(), stream.end());
    for (auto& [id, channel] : channels) channel.AddTo(sum);

    for (std::size_t i = 0; i + 1 < sum.size(); i += 2) {
        const float peak = std::max(std::abs(sum[i]), std::abs(sum[i + 1])) * kHeadroom;
        // Drops at once and recovers slowly. A peak of 62000 gives 31000 / 62000 = 0.5; any peak
        // up to the ceiling gives 1.
        limit = std::min(limit + (1 - limit) * kLimiterRelease, kCeiling / std::max(peak, kCeiling));
        for (const std::size_t side : {i, i + 1}) {
            stream[side] = static_cast<std::int16_t>(sum[side] * kHeadroom * limit);
        }
    }
}

void Sampler::Channel::AddTo(std::span<float> sum) {
    const std::size_t frames = samples.size() / 2;
    const bool halted = stopped || voice.paused;
    for (std::size_t i = 0; i + 1 < sum.size(); i += 2) {
        if (voice.loop && frames > 0 && frame >= frames) frame = std::fmod(frame, frames);
        const float wanted = halted ? 0 : voice.gain;
        // A full fade takes 256 frames. Past the end the gain falls to 0, which lets a stopped
        // channel be erased.
        gain = frame < frames ? std::clamp(wanted, gain - kGainStep, gain + kGainStep) : 0;
        if (frame >= frames || (halted && gain == 0)) return;

        const auto now = static_cast<std::size_t>(frame);
        // At frame 2.25, samples of 100 and 200 give 125. The last frame blends into the first in
        // a loop, and otherwise into itself.
        const std::size_t next = now + 1 < frames ? now + 1 : voice.loop ? 0 : now;
        const auto between = static_cast<float>(frame - now);
        for (const std::size_t side : {0, 1}) {
            const float from = samples[2 * now + side];
            sum[i + side] += (from + (samples[2 * next + side] - from) * between) * gain;
        }
        frame += voice.pitch;
    }
}

}  // namespace platform
