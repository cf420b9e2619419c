/*
 * A worker thread opens the device, then follows the latest list of voices that `Play` has left
 * under the mutex. Streamed music goes through SDL_mixer's music player, while the other voices go
 * through the sampler, which adds them to the finished music in a callback. Device, decoding and
 * teardown all stay on the worker.
 */
#include "platform/audio/AudioOutput.h"

#include <cmath>
#include <memory>

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/Log.h"
#include "platform/audio/Sampler.h"

namespace platform {
namespace {

constexpr int kSampleRate = 44100;
// The callback gets 1024 frames at a time, about 23 ms of sound at 44100 Hz.
constexpr int kBufferFrames = 1024;

// The function is part of the deleter's type, so the pointer stores no deleter and needs none
// passed in.
template <class T, void (*Free)(T*)>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// Without a sound card ALSA prints a page of its own to say so. The library stays loaded, to keep the setting.
void SilenceAlsa() {
    void* alsa = SDL_LoadObject("libasound.so.2");
    void* setHandler = alsa ? SDL_LoadFunction(alsa, "snd_lib_error_set_handler") : nullptr;
    if (setHandler) reinterpret_cast<int (*)(decltype(&IgnoreAlsaError))>(setHandler)(IgnoreAlsaError);
}

/// What plays on the open device.
class Playback {
public:
    Playback() {
        const auto mix = [](void* sampler, Uint8* stream, int bytes) {
            static_cast<Sampler*>(sampler)->MixInto({reinterpret_cast<std::int16_t*>(stream), bytes / sizeof(Sint16)});
        };
        Mix_SetPostMix(mix, &sampler);
    }
    // Runs before the members are destroyed, so the callback is gone before the sampler and the
    // samples that it reads.
    ~Playback() { Mix_SetPostMix(nullptr, nullptr); }

    void Update(const std::vector<Voice>& voices) {
        sampler.Update(voices, [this](const std::string& file) { return Decode(file); });
        const Voice* newest = nullptr;
        for (const Voice& voice : voices) {
            if (voice.streamed) newest = &voice;
        }
        Stream(newest);
    }

private:
    Sampler::Samples Decode(const std::string& file) {
        // A file that fails to decode keeps its empty entry, so it is tried and logged only once.
        // Chunks stay until the end because the sampler's channels point into them.
        const auto [entry, isNew] = chunks.try_emplace(file);
        auto& chunk = entry->second;
        if (isNew) {
            chunk.reset(Mix_LoadWAV(file.c_str()));
            if (!chunk) Log::Warning("Cannot decode {}: {}", file, Mix_GetError());
        }
        if (!chunk) return {};
        return {reinterpret_cast<const std::int16_t*>(chunk->abuf), chunk->alen / sizeof(Sint16)};
    }

    void Stream(const Voice* voice) {
        // Frees the old music before the new is loaded. The same id keeps its music, so that a
        // change of gain or pause does not start it again.
        if (!voice || voice->id != musicId) music.reset();
        if (!voice) return;
        // A gain of 0.5 gives 64 of 128.
        Mix_VolumeMusic(static_cast<int>(std::lround(voice->gain * MIX_MAX_VOLUME)));
        if (voice->id != musicId) {
            musicId = voice->id;
            music.reset(Mix_LoadMUS(voice->file.c_str()));
            if (!music || Mix_PlayMusic(music.get(), voice->loop ? -1 : 1) != 0) {
                Log::Warning("Cannot play {}: {}", voice->file, Mix_GetError());
            }
        }
        // Comes after the start, so a voice that is paused from the outset is halted too.
        voice->paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    }

    std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>> chunks;
    Sampler sampler;
    Owned<Mix_Music, Mix_FreeMusic> music;
    int musicId = -1;
};

}  // namespace

// The worker is the last member, so it starts once the mutex and the list exist, and is joined
// before they go.
AudioOutput::AudioOutput() : worker([this](const std::stop_token& stop) { Run(stop); }) {}

void AudioOutput::Play(std::vector<Voice> voices) {
    const std::lock_guard lock(mutex);
    if (voices == wanted) return;
    wanted = std::move(voices);
    changed.notify_one();
}

void AudioOutput::Run(const std::stop_token& stop) {
    SilenceAlsa();
    // With no changes allowed, SDL converts for the hardware, and the callback can count on 16-bit
    // stereo.
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) == 0) {
        // Lives in this block so that it is destroyed before the device is closed below.
        Playback playback;
        std::vector<Voice> playing;
        std::unique_lock lock(mutex);
        while (changed.wait(lock, stop, [&] { return wanted != playing; })) {
            playing = wanted;
            // Decoding may take long, and `Play` must not wait for it. A list that arrives
            // meanwhile differs from `playing`, so the next wait returns at once; of several, only
            // the last is used.
            lock.unlock();
            playback.Update(playing);
            lock.lock();
        }
    } else {
        Log::Warning("Playing without sound: {}", Mix_GetError());
    }
    Mix_CloseAudio();
    if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_TLSCleanup();  // SDL does this by itself only for threads of its own.
}

}  // namespace platform
