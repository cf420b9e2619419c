/*
 * Starts, pauses and stops sounds by working on the list in the Mixer, where each sound refers
 * back to its source, so the component holds no playing state of its own.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Mixer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Registry.h"

namespace engine {

REGISTER_COMPONENT(AudioSource);

void AudioSource::Bind(Fields& fields) {
    fields.Read("clip", clip);
    fields.Read("loop", loop);
    fields.Read("pitch", pitch);
    fields.Read("volume", volume);
    fields.Read("group", group);
}

void AudioSource::PlayDelayed(float seconds) {
    // The last sound goes even when Start then refuses the new one, as it does for an empty clip
    // or an inactive source.
    std::erase_if(Mixer::Instance().sounds,
                  [this](const Mixer::Sound& sound) { return sound.IsFrom(*this) && !sound.isOneShot; });
    Mixer::Instance().Start({.source = this, .clip = clip, .delay = seconds});
}

void AudioSource::PlayOneShot(AudioClip shot, float shotVolume) {
    Mixer::Instance().Start({.source = this, .clip = shot, .isOneShot = true, .volume = shotVolume});
}

void AudioSource::Pause() { Mixer::Instance().SetPaused(*this, true); }

void AudioSource::UnPause() { Mixer::Instance().SetPaused(*this, false); }

void AudioSource::Stop() {
    // IsFrom is false for a sound that has ended, so its last moments stay in the Mixer for the
    // device to play out.
    std::erase_if(Mixer::Instance().sounds, [this](const Mixer::Sound& sound) { return sound.IsFrom(*this); });
}

bool AudioSource::IsPlaying() const {
    return std::ranges::any_of(Mixer::Instance().sounds,
                               [this](const Mixer::Sound& sound) { return sound.IsFrom(*this) && !sound.paused; });
}

}  // namespace engine
