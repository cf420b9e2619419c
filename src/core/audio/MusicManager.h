#pragma once

#include <span>

#include "core/Singleton.h"
#include "core/data/Stored.h"
#include "engine/audio/AudioSource.h"

namespace game {

enum class SourceAudio { Music, Effect, Coin };

/// The game's sounds, its three channels and their stored volumes. It lives for the whole run.
class MusicManager : public Component, public Singleton<MusicManager> {
public:
    void Bind(Fields& fields) override;

    /// In decibels, so 0 is full volume.
    float MasterVolume() const { return kMasterVolume(); }
    // Switches: 1 is on and 0 is off. The sound switch silences the music too.
    float MusicVolume() const { return kMusicVolume(); }
    float SoundVolume() const { return kSoundVolume(); }
    void SetMasterVolume(float volume) { Store(kMasterVolume, volume); }
    void SetMusicVolume(float volume) { Store(kMusicVolume, volume); }
    void SetSoundVolume(float volume) { Store(kSoundVolume, volume); }

    /// On a pooled player of its own, so that effects overlap.
    void PlaySfx(AudioClip clip) const;
    /// In place of what the channel is playing.
    void PlaySingle(AudioClip clip, SourceAudio source, bool loop);
    /// On top of what the channel is playing.
    void PlayOneShot(AudioClip clip, SourceAudio source);
    /// After a short silence. The music that is already on just goes on.
    void PlayMusic(AudioClip clip);
    void RandomizeMusic(std::span<const AudioClip> clips);
    void RandomizeSfx(std::span<const AudioClip> clips);
    void PlayWinSound() { PlaySingle(winMusic, SourceAudio::Effect, false); }
    void PlayBGMusic() { PlaySingle(BGMusic, SourceAudio::Music, false); }

    void PauseMusic() { musicSource->Pause(); }
    void PauseBGMusic() { PauseMusic(); }
    void UnPauseMusic() { musicSource->UnPause(); }
    void ResumeBGMusic() { UnPauseMusic(); }
    void StopMusic() { musicSource->Stop(); }
    bool IsMusicPlaying() const { return musicSource->IsPlaying(); }
    void PauseSoundEffect() { effectSource->Pause(); }
    void ResumeSoundEffect() { effectSource->UnPause(); }
    void StopSfx() { effectSource->Stop(); }

    const AudioClip sfxShot{"sfxShot"};
    const AudioClip sfxAtk1{"sfxAtk1"};
    const AudioClip sfxAtk2{"sfxAtk2"};
    const AudioClip sfxAtk3{"sfxAtk3"};
    const AudioClip sfxPlayerDie{"sfxPlayerDie"};
    const AudioClip sfxEnemyDie{"sfxEnemyDie"};
    const AudioClip sfxClickButton{"sfxClickButton"};
    const AudioClip sfxGetCoin{"sfxGetCoin"};
    const AudioClip sfxGetItem{"sfxGetItem"};
    const AudioClip sfxWin{"sfxWin"};
    const AudioClip sfxEatItem{"sfxEatItem"};
    const AudioClip sfxReload1{"sfxReload1"};
    const AudioClip sfxReload2{"sfxReload2"};
    const AudioClip sfxTictoc{"sfxTictoc"};
    const AudioClip sfxBigExplore{"sfxBigExplore"};
    const AudioClip sfxAlram{"sfxAlram"};
    const AudioClip dogAttack{"dogAttack"};
    const AudioClip sfxDroneShoot{"sfxDroneShoot"};
    const AudioClip sfxWheelTick{"sfxWheelTick"};
    const AudioClip winMusic{"winMusic"};
    const AudioClip BGMusic{"BGMusic"};

protected:
    void OnCreate() override;

private:
    static constexpr Stored<float> kMasterVolume{"MASTER_KEY", 0};
    static constexpr Stored<float> kMusicVolume{"MUSIC_KEY", 1};
    static constexpr Stored<float> kSoundVolume{"SOUND_KEY", 1};
    static constexpr float lowPitchRange = 0.95f;
    static constexpr float highPitchRange = 1.05f;
    static constexpr float delayTime = 0.5f;

    void Store(const Stored<float>& setting, float volume);
    void ApplyVolumes() const;
    AudioSource& Channel(SourceAudio source) const;
    bool IsSwitchedOn(SourceAudio source) const;

    Ref<AudioSource> effectSource;
    Ref<AudioSource> musicSource;
    Ref<AudioSource> coinSource;
    AudioClip _currentMusic;
};

/// The usual way to play an effect: `PlaySfx(&MusicManager::sfxShot)`.
void PlaySfx(const AudioClip MusicManager::* clip);

}  // namespace game
