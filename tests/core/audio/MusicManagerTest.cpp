/*
 * Plays music and effects through MusicManager and asks the Mixer what can be heard, covering the
 * sound switch and the reuse of effect players.
 */
#include "core/audio/MusicManager.h"
#include "engine/audio/Mixer.h"
#include "support/BareGame.h"

using namespace game;
using testing::ElementsAre;

TEST(MusicManager, TheSoundSwitchSilencesEverythingAlsoAfterARestart) {
    const TempFolder folder;
    const auto playAll = [](BareGame& game) {
        MusicManager::Instance()->PlayMusic(AudioClip{"BGMusic"});
        game.Wait(0.6);
        PlaySfx(&MusicManager::sfxWin);
        MusicManager::Instance()->PlaySingle(AudioClip{"sfxTictoc"}, SourceAudio::Effect, false);
        return Mixer::Instance().Audible();
    };
    {
        BareGame game{{.folder = &folder}};
        EXPECT_THAT(playAll(game), ElementsAre("BGMusic", "sfxWin", "sfxTictoc"));
        EXPECT_EQ(Mixer::Instance().MasterGain(), 1);
        // The volume is saved with the folder, so the next game starts silent.
        MusicManager::Instance()->SetSoundVolume(0);
    }
    BareGame game{{.folder = &folder}};
    EXPECT_THAT(playAll(game), ElementsAre());
    MusicManager::Instance()->SetSoundVolume(1);
    // Music requested during the silence is heard once sound returns, while the effects requested
    // then are not made up for.
    EXPECT_THAT(Mixer::Instance().Audible(), ElementsAre("BGMusic"));
}

TEST(MusicManager, EffectsOverlapAndTheirPlayersAreUsedAgain) {
    BareGame game;
    const Object& pool = MusicManager::Instance()->GetObject();
    const std::size_t stocked = pool.ChildCount();
    for (int round = 0; round < 2; ++round) {
        // Eleven shots at once need one player more than is stocked. After two seconds all are
        // idle, so the second round adds none.
        for (int i = 0; i < 11; ++i) PlaySfx(&MusicManager::sfxShot);
        EXPECT_EQ(Mixer::Instance().Audible().size(), 11);
        game.Wait(2);
    }
    EXPECT_EQ(pool.ChildCount(), stocked + 1);
}
