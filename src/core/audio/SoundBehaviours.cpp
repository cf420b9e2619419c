// The sounds that a template can play without any code of its own.

#include "core/audio/MusicManager.h"
#include "core/data/StringHelper.h"
#include "engine/ui/Toggle.h"
#include "services/analytics/AnalyticsController.h"

namespace game {
namespace {

/// A scene's music.
class PlayMusic : public Component {
    void Bind(Fields& fields) override { fields.Require("musicClip", musicClip); }
    void OnBegin() override { MusicManager::Instance()->PlayMusic(musicClip); }

    AudioClip musicClip;
};

/// A sound for every time that the object appears.
class PlayOnAwake : public Component {
    void Bind(Fields& fields) override { fields.Require("audioClip", audioClip); }
    void OnActivate() override { MusicManager::Instance()->PlayOneShot(audioClip, SourceAudio::Effect); }

    AudioClip audioClip;
};

/// A button's click, which analytics also hears of.
class PlaySoundOnClick : public Component {
    void Bind(Fields& fields) override {
        fields.Read("actionClick", actionClick);
        fields.Read("sound", sound);
        fields.Read("isEnableSoundToggle", isEnableSoundToggle);
    }

    void OnCreate() override {
        if (const auto button = GetObject().Get<Button>()) button->onClick.Add(this, &PlaySoundOnClick::PlaySound);
        const auto toggle = GetObject().Get<Toggle>();
        if (toggle && isEnableSoundToggle) toggle->onValueChanged.Add(this, &PlaySoundOnClick::PlaySound);
    }

    void PlaySound() {
        MusicManager::Instance()->PlayOneShot(sound, SourceAudio::Effect);
        AnalyticsController::LogActionClick(actionClick);
        Log::Debug("{}", StringHelper::StringColor(GetObject().name, ColorString::green));
    }

    ActionClick actionClick = ActionClick::None;
    AudioClip sound{"sfxClickButton"};
    bool isEnableSoundToggle = true;
};

}  // namespace

REGISTER_COMPONENT(PlayMusic);
REGISTER_COMPONENT(PlayOnAwake);
REGISTER_COMPONENT(PlaySoundOnClick);

}  // namespace game
