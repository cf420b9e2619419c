/*
 * Plays sounds through a source in a test engine and checks what the mixer then holds and for how
 * many frames. The source answers whether its clip is still playing, while the mixer's voices show
 * what remains of a sound and how loud it is. Time passes only as the tests step frames, 60 to the
 * second.
 */
#include <gmock/gmock.h>

#include "engine/assets/LoadError.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/base/Time.h"
#include "platform/audio/OggLength.h"
#include "support/TestEngine.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Audio : testing::Test {
    static std::vector<std::string> Audible() { return Mixer::Instance().Audible(); }

    int FramesUntilSilent() {
        const int start = Time::FrameCount();
        // The limit of ten seconds ends the wait for a looping clip, which therefore counts 600
        // frames.
        app.RunUntil([&] { return !source.IsPlaying(); }, 10);
        return Time::FrameCount() - start;
    }

    // Must stay above source, which is created through it: members are initialised in the order of
    // their declaration.
    TestEngine app;
    /// Its clip lasts one second.
    AudioSource& source = *app.Create(R"(<audioSource clip="sfxTictoc"/>)").Get<AudioSource>();
};

TEST_F(Audio, AClipPlaysForItsLengthInUnscaledTime) {
    Time::SetScale(0);
    struct Case {
        float delay, pitch;
        bool loop;
        int frames;
    };
    // A delay of half a second adds 30 frames to the clip's 60, and pitch 2 halves them to 30. The
    // time scale of 0 would stall the count if the sound followed scaled time.
    for (auto [delay, pitch, loop, frames] :
         {Case{0, 1, false, 60}, {0.5f, 1, false, 90}, {0, 2, false, 30}, {0, 1, true, 600}}) {
        source.pitch = pitch;
        source.loop = loop;
        source.PlayDelayed(delay);
        EXPECT_EQ(Audible().size(), delay > 0 ? 0 : 1);
        EXPECT_EQ(FramesUntilSilent(), frames);
    }
}

TEST_F(Audio, PlayReplacesTheClipAndOneShotsPileOnTop) {
    source.Play();
    source.PlayOneShot(AudioClip{"sfxShot"});
    source.PlayOneShot(AudioClip{"sfxShot"});
    // An empty clip adds no voice, so the list below holds just the two shots and the new clip.
    source.PlayOneShot({});
    source.clip = AudioClip{"sfxWin"};
    source.loop = true;
    source.Play();
    EXPECT_THAT(Audible(), ElementsAre("sfxShot", "sfxShot", "sfxWin"));

    app.Wait(3);
    EXPECT_THAT(Audible(), ElementsAre("sfxWin"));
}

TEST_F(Audio, PausingTheSourceOrTheAppKeepsItsPlace) {
    source.Play();
    app.Frames(20);
    source.Pause();
    app.Wait(2);
    EXPECT_FALSE(source.IsPlaying());
    source.UnPause();

    Engine::Instance().Pause();
    EXPECT_THAT(Audible(), IsEmpty());
    Engine::Instance().Resume();
    // The 20 frames played before the pause leave 60 - 20 = 40, although the wait of two seconds
    // was longer than the whole clip.
    EXPECT_EQ(FramesUntilSilent(), 40);
}

TEST_F(Audio, DeactivationAndRemovalStopItButLetAnEndedSoundPlayOut) {
    source.Play();
    source.SetActive(false);
    source.Play();
    EXPECT_THAT(Mixer::Instance().Voices(), IsEmpty());

    source.SetActive(true);
    source.Play();
    // The clip has ended for the source, but its voice lives on for a moment, and deactivating the
    // source now must not cut that short.
    FramesUntilSilent();
    source.SetActive(false);
    EXPECT_EQ(Mixer::Instance().Voices().size(), 1);
    app.Wait(1);
    EXPECT_THAT(Mixer::Instance().Voices(), IsEmpty());

    source.SetActive(true);
    source.Play();
    source.GetObject().Remove();
    app.Frames(1);
    EXPECT_THAT(Mixer::Instance().Voices(), IsEmpty());
}

TEST_F(Audio, GainsMultiplyAndMuteOnlyTheirGroup) {
    app.Create(R"(<audioSource clip="BGMusic" group="Music" volume="0.5"/>)").Get<AudioSource>()->Play();
    source.Play();
    Mixer::Instance().SetMasterGain(0.5f);
    Mixer::Instance().SetGain(AudioGroup::Sound, 0);

    EXPECT_THAT(Audible(), ElementsAre("BGMusic"));
    EXPECT_TRUE(source.IsPlaying());
    // The source's volume and the master gain multiply: 0.5 * 0.5 = 0.25.
    EXPECT_EQ(Mixer::Instance().Voices().front().gain, 0.25f);
    EXPECT_TRUE(Mixer::Instance().Voices().front().streamed);
}

// Only the ends of a long file are read for its length.
TEST_F(Audio, ALongClipIsAsLongAsItsWholeFileSays) {
    const std::string whole = Assets::Instance().Read("sound/levelMusic.ogg");
    ASSERT_GT(whole.size(), 1'000'000u);
    EXPECT_EQ(AudioClip{"levelMusic"}.Length(), static_cast<float>(platform::OggLength(whole).value()));
    // The middle is left out, so the length can match only if it is taken from the two ends.
    app.folder.Write("assets/sound/short.ogg", whole.substr(0, 4096) + whole.substr(whole.size() - 4096));
    EXPECT_EQ(AudioClip{"short"}.Length(), AudioClip{"levelMusic"}.Length());
}

TEST_F(Audio, AMissingOrBrokenSoundIsALoadError) {
    app.folder.Write("assets/sound/cut.ogg", "OggS\1vorbis");
    EXPECT_THROW(AudioClip{"cut"}, LoadError);
    EXPECT_THROW(app.Create(R"(<audioSource clip="nothing"/>)"), LoadError);
}

}  // namespace
}  // namespace engine
