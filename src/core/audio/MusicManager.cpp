/*
 * Plays the game's sounds through three channels, plus SoundPool for effects that overlap. Stored
 * volumes serve as switches: most calls ask IsSwitchedOn before they play, while music played by
 * PlayMusic is silenced through the mixer gain. Changing a setting goes through Store, which saves
 * it and then applies all gains again.
 */
#include "core/audio/MusicManager.h"

#include "core/audio/SoundPool.h"
#include "engine/audio/Mixer.h"

namespace game {

REGISTER_COMPONENT(MusicManager);

void MusicManager::Bind(Fields& fields) {
    fields.Link("effectSource", effectSource);
    fields.Link("musicSource", musicSource);
    fields.Link("coinSource", coinSource);
}

void MusicManager::PlaySfx(AudioClip clip) const {
    // The pool registers itself only when it begins, so an effect asked for earlier is dropped.
    if (IsSwitchedOn(SourceAudio::Effect) && SoundPool::Instance()) SoundPool::Instance()->GetSfx(clip);
}

void MusicManager::PlaySingle(AudioClip clip, SourceAudio source, bool loop) {
    if (!clip) return;
    if (source == SourceAudio::Effect) Log::Debug("SoundVolume {}", SoundVolume());
    if (!IsSwitchedOn(source)) return;

    AudioSource& channel = Channel(source);
    // Releases a channel that PauseSoundEffect may have left paused.
    if (source == SourceAudio::Effect) channel.UnPause();
    channel.clip = clip;
    channel.loop = loop;
    channel.Play();
}

void MusicManager::PlayOneShot(AudioClip clip, SourceAudio source) {
    if (source == SourceAudio::Coin) {
        // A coin sound restarts its channel instead of piling up on the last one. Passing the
        // channel's own loop flag leaves that flag as it is.
        PlaySingle(clip, source, coinSource->loop);
    } else if (clip && IsSwitchedOn(source)) {
        Channel(source).PlayOneShot(clip);
    }
}

void MusicManager::PlayMusic(AudioClip clip) {
    if (!clip || clip == _currentMusic) return;
    ApplyVolumes();
    _currentMusic = clip;
    musicSource->Stop();
    musicSource->clip = clip;
    musicSource->PlayDelayed(delayTime);
}

// If the draw lands on the track already on, PlayMusic ignores it and the track goes on.
void MusicManager::RandomizeMusic(std::span<const AudioClip> clips) { PlayMusic(Random::Pick(clips)); }

void MusicManager::RandomizeSfx(std::span<const AudioClip> clips) {
    effectSource->clip = Random::Pick(clips);
    effectSource->pitch = Random::Range(lowPitchRange, highPitchRange);
    effectSource->Play();
}

void MusicManager::OnCreate() {
    if (LiveAcrossScenes()) ApplyVolumes();
}

// Save first: ApplyVolumes reads the stored values back.
void MusicManager::Store(const Stored<float>& setting, float volume) {
    setting.Set(volume);
    ApplyVolumes();
}

void MusicManager::ApplyVolumes() const {
    Mixer& mixer = Mixer::Instance();
    // Converts decibels to a linear gain: 0 gives 1, and -20 gives 0.1.
    mixer.SetMasterGain(std::pow(10.f, MasterVolume() / 20));
    mixer.SetGain(AudioGroup::Music, IsSwitchedOn(SourceAudio::Effect) ? MusicVolume() : 0);
}

AudioSource& MusicManager::Channel(SourceAudio source) const {
    return source == SourceAudio::Music ? *musicSource : source == SourceAudio::Effect ? *effectSource : *coinSource;
}

// Coin sounds have no switch and count as on.
bool MusicManager::IsSwitchedOn(SourceAudio source) const {
    return source == SourceAudio::Coin || (source == SourceAudio::Music ? MusicVolume() : SoundVolume()) != 0;
}

// Takes a pointer to a member, so callers can name a clip without holding the manager. The
// instance is dereferenced unchecked and must exist by then.
void PlaySfx(const AudioClip MusicManager::* clip) {
    const MusicManager& manager = *MusicManager::Instance();
    manager.PlaySfx(manager.*clip);
}

}  // namespace game
