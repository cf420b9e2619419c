#include "core/system/SettingBox.h"

#include "core/app/PathTemplates.h"
#include "core/audio/MusicManager.h"
#include "core/data/DataManager.h"
#include "core/system/RateBox.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "platform/Platform.h"

namespace game {

REGISTER_COMPONENT(SettingBox);

Ref<SettingBox> SettingBox::Setup() { return CreateAndActivate(instance, PathTemplates::SETTING_BOX); }

void SettingBox::Bind(Fields& fields) {
    ShrinkingBox::Bind(fields);
    fields.Link("btMusic", btMusic);
    fields.Link("btVibrate", btVibrate);
    fields.Link("btRate", btRate);
    fields.Link("imgSound", imgSound);
    fields.Link("imgVibration", imgVibration);
    fields.Require("sprSound", sprSound);
    fields.Require("sprVibration", sprVibration);
    if (sprSound.size() != 2 || sprVibration.size() != 2) fields.Fail("a switch needs two pictures: off and on");
}

void SettingBox::SetOnOffSound() {
    MusicManager& audio = *MusicManager::Instance();
    audio.SetSoundVolume(audio.SoundVolume() == 0 ? 1 : 0);
    FollowVolume(audio.SoundVolume());
}

void SettingBox::SetOnOffMusic() {
    MusicManager& audio = *MusicManager::Instance();
    audio.SetMusicVolume(audio.MusicVolume() == 0 ? 1 : 0);
    FollowVolume(audio.MusicVolume());
}

void SettingBox::SetOnOffVibration() {
    DataManager::OnVibration.Set(!DataManager::OnVibration());
    UpdateUISoundMusic();
    VibrateDevice();
}

void SettingBox::OnClickRate() {
    const Ref<RateBox> rateBox = RateBox::Setup();
    rateBox->Show();
    rateBox->actionCloseBase = {this, &SettingBox::UpdateRateButton};
    PlaySfx(&MusicManager::sfxClickButton);
}

void SettingBox::OnBegin() {
    btMusic->onClick.Add(this, &SettingBox::SetOnOffSound);
    btVibrate->onClick.Add(this, &SettingBox::SetOnOffVibration);
    btRate->onClick.Add(this, &SettingBox::OnClickRate);
}

void SettingBox::OnStart() {
    ShrinkingBox::OnStart();
    UpdateUISoundMusic();
    UpdateRateButton();
}

void SettingBox::ActionDoOff() {
    ShrinkingBox::ActionDoOff();
    PlaySfx(&MusicManager::sfxClickButton);
}

void SettingBox::FollowVolume(float volume) {
    Log::Debug("Stt volunm: {}", volume);
    if (volume != 0) {
        MusicManager::Instance()->UnPauseMusic();
    } else {
        MusicManager::Instance()->PauseMusic();
    }
    UpdateUISoundMusic();
}

void SettingBox::UpdateUISoundMusic() {
    imgSound->sprite = sprSound[MusicManager::Instance()->SoundVolume() != 0 ? 1 : 0];
    imgVibration->sprite = sprVibration[DataManager::OnVibration() ? 1 : 0];
}

void SettingBox::UpdateRateButton() { btRate->SetActive(!DataManager::IsRated_5_Star()); }

void SettingBox::VibrateDevice() {
    if (DataManager::OnVibration()) Host().device.Vibrate();
}

}  // namespace game
