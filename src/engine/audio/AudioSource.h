#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioGroup.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays sounds, on unscaled time. It plays nothing while its object is inactive, and deactivation stops it.
class AudioSource : public Component {
public:
    void Bind(Fields& fields) override;

    /// Plays `clip` from its start, in place of the last one.
    void Play() { PlayDelayed(0); }
    void PlayDelayed(float seconds);
    /// Plays a clip once, on top of whatever else it plays.
    void PlayOneShot(AudioClip shot, float shotVolume = 1);

    /// These three act on all that it plays at the moment, one-shots too.
    void Pause();
    void UnPause();
    void Stop();

    /// Also during a delay, but not while paused.
    bool IsPlaying() const;

    AudioClip clip;
    bool loop = false;
    /// The speed of playing. Long music is always heard at 1.
    float pitch = 1;
    float volume = 1;
    AudioGroup group = AudioGroup::Sound;

protected:
    void OnDeactivate() override { Stop(); }
};

}  // namespace engine
