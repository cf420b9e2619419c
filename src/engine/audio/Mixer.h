#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioGroup.h"
#include "engine/base/Ref.h"
#include "engine/base/Service.h"
#include "platform/audio/Voice.h"

namespace engine {

class AudioSource;

/// Keeps what is playing, on logic time. A device only follows `Voices`, so the game is the same without one.
class Mixer : public Service<Mixer> {
public:
    /// Gains are linear, and clamped from 0 to 1.
    float MasterGain() const { return masterGain; }
    void SetMasterGain(float gain);
    float Gain(AudioGroup group) const { return gains[static_cast<int>(group)]; }
    void SetGain(AudioGroup group, float gain);

    /// The names of the clips that can be heard now, oldest first.
    std::vector<std::string> Audible() const;
    /// What a device should be playing now.
    std::vector<platform::Voice> Voices() const;

    void Advance();

private:
    friend class AudioSource;

    struct Sound {
        /// A sound that has ended belongs to nobody.
        bool IsFrom(const AudioSource& candidate) const { return !ended && source.Get() == &candidate; }

        Ref<AudioSource> source;
        AudioClip clip;
        bool isOneShot = false;
        float volume = 1;
        double delay = 0;

        int id = 0;
        double time = 0;
        bool paused = false;
        bool ended = false;
    };

    void Start(Sound sound);
    void SetPaused(const AudioSource& source, bool paused);
    platform::Voice VoiceOf(const Sound& sound) const;

    std::vector<Sound> sounds;
    int lastId = 0;
    float masterGain = 1;
    std::array<float, 2> gains{1, 1};
};

}  // namespace engine
