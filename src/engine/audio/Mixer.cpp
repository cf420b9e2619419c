/*
 * Moves each sound forward on unscaled time and describes it as a Voice for a device to follow.
 * Start adds a sound, Advance counts down its delay and then its time, and removes it some time
 * after its end. VoiceOf reads the source afresh at each call, so a change of volume, pitch or
 * loop reaches sounds that are already playing.
 */
#include "engine/audio/Mixer.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Math.h"
#include "engine/base/Time.h"

namespace engine {
namespace {

constexpr float kStreamedFromSeconds = 10;
constexpr float kLowestPitch = 0.1f;
/// A device runs a little behind the logic, and is given this long to play a sound out.
constexpr double kDeviceLag = 0.25;

}  // namespace

void Mixer::SetMasterGain(float gain) { masterGain = Clamp01(gain); }

// The group is the index into `gains`, so a further group needs a longer array.
void Mixer::SetGain(AudioGroup group, float gain) { gains[static_cast<int>(group)] = Clamp01(gain); }

std::vector<std::string> Mixer::Audible() const {
    std::vector<std::string> names;
    for (const Sound& sound : sounds) {
        if (!sound.source || sound.ended || sound.delay > kTimeSlack) continue;
        const platform::Voice voice = VoiceOf(sound);
        if (!voice.paused && voice.gain > 0) names.push_back(sound.clip->name);
    }
    return names;
}

std::vector<platform::Voice> Mixer::Voices() const {
    std::vector<platform::Voice> voices;
    for (const Sound& sound : sounds) {
        // Ended and paused sounds are included, unlike in Audible: the device may still be playing
        // out the one, and is told of the pause of the other.
        if (sound.source && sound.delay <= kTimeSlack) voices.push_back(VoiceOf(sound));
    }
    return voices;
}

void Mixer::Advance() {
    // Sounds without a source go first, because VoiceOf dereferences it.
    std::erase_if(sounds,
                  [](const Sound& sound) { return !sound.source || sound.time > sound.clip.Length() + kDeviceLag; });
    for (Sound& sound : sounds) {
        if (sound.paused) continue;
        if (sound.delay > kTimeSlack) {
            // What the last step takes beyond the delay is not carried over, so the sound starts
            // at 0 on the next call.
            sound.delay -= Time::UnscaledDelta();
            continue;
        }
        const platform::Voice voice = VoiceOf(sound);
        sound.time += Time::UnscaledDelta() * voice.pitch;
        // A loop of 4 seconds that reaches 4.5 goes on from 0.5.
        if (voice.loop) sound.time = std::fmod(sound.time, sound.clip.Length());
        sound.ended = !voice.loop && sound.time + kTimeSlack >= sound.clip.Length();
    }
}

void Mixer::Start(Sound sound) {
    if (!sound.clip || !sound.source->IsActive() || !sound.source->IsEnabled()) return;
    // The id tells a device which sound is which, as places in the vector shift when others are
    // removed.
    sound.id = ++lastId;
    sounds.push_back(sound);
}

void Mixer::SetPaused(const AudioSource& source, bool paused) {
    for (Sound& sound : sounds) {
        if (sound.IsFrom(source)) sound.paused = paused;
    }
}

platform::Voice Mixer::VoiceOf(const Sound& sound) const {
    const AudioSource& source = *sound.source;
    const bool streamed = sound.clip.Length() >= kStreamedFromSeconds;
    return {.id = sound.id,
            .file = sound.clip->file,
            .streamed = streamed,
            .loop = source.loop && !sound.isOneShot && !sound.ended,
            .paused = sound.paused || Engine::Instance().IsPaused(),
            .pitch = streamed ? 1 : std::max(source.pitch, kLowestPitch),
            .gain = Clamp01(source.volume * sound.volume) * Gain(source.group) * masterGain};
}

}  // namespace engine
