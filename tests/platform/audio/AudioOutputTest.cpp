/*
 * Plays real sound files through SDL into a file and reads that file back to tell sound from
 * silence. Play is handed the voices that should be sounding now, so an empty list stops them all.
 * The log is captured to show that nothing went wrong, or that a missing device is mentioned once.
 */
#include <gmock/gmock.h>

#include "platform/audio/AudioOutput.h"
#include "support/LogCapture.h"
#include "support/TestEngine.h"
#include "support/Waiting.h"

namespace platform {
namespace {

/// The device is a file.
struct SoundDevice : testing::Test {
    SoundDevice() {
        // SDL's disk driver writes the samples to the named file. Both variables must be set
        // before an AudioOutput opens the device.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", folder.PathOf("heard").c_str(), 1);
    }
    ~SoundDevice() override { unsetenv("SDL_AUDIODRIVER"); }

    static std::string FileOf(const std::string& name) {
        return TestAssetFolders().sources.back() + "/sound/" + name + ".ogg";
    }

    /// Waits until the last tenth of a second has sound in it, or has none.
    void WaitForSound(bool wanted) const {
        constexpr std::size_t kBytes = 17640;
        WaitInRealTime([&] {
            const std::string heard = folder.Read("heard");
            // The size is checked first, because the unsigned subtraction would wrap around on a
            // shorter file.
            return heard.size() > kBytes &&
                   (heard.find_first_not_of('\0', heard.size() - kBytes) != heard.npos) == wanted;
        });
    }

    TempFolder folder;
    LogCapture log;
};

TEST_F(SoundDevice, EffectsAndMusicAreHeardUntilPausedOrLeftOut) {
    AudioOutput output;
    for (Voice voice : {Voice{.id = 1, .file = FileOf("sfxShot"), .loop = true},
                        Voice{.id = 2, .file = FileOf("BGMusic"), .streamed = true, .loop = true}}) {
        // Ends unpaused, so the voice must also be heard again after a pause.
        for (const bool paused : {false, true, false}) {
            voice.paused = paused;
            output.Play({voice});
            WaitForSound(!paused);
        }
        output.Play({});
        WaitForSound(false);
    }
    EXPECT_THAT(log.Lines(), testing::IsEmpty());
}

TEST_F(SoundDevice, WithoutOneTheGameGoesOnAndSaysSoOnce) {
    // Overrides the driver chosen by the fixture with one that SDL does not have.
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    AudioOutput{}.Play({{.file = FileOf("sfxShot")}});

    EXPECT_THAT(log.Lines(), testing::ElementsAre(testing::HasSubstr("without sound")));
}

}  // namespace
}  // namespace platform
