#pragma once

#include "core/popups/ShrinkingBox.h"
#include "engine/ui/Image.h"

namespace game {

/// The switches for sound and vibration, and the way to the rate box.
class SettingBox : public ShrinkingBox {
public:
    static Ref<SettingBox> Setup();

    void Bind(Fields& fields) override;

    /// Switches the effects and the music together.
    void SetOnOffSound();
    void SetOnOffMusic();
    void SetOnOffVibration();
    void OnClickRate();

protected:
    void OnBegin() override;
    void OnStart() override;
    void ActionDoOff() override;

private:
    void FollowVolume(float volume);
    void UpdateUISoundMusic();
    void UpdateRateButton();
    static void VibrateDevice();

    static inline Ref<SettingBox> instance;

    Ref<Button> btMusic;
    Ref<Button> btVibrate;
    Ref<Button> btRate;
    Ref<Image> imgSound;
    Ref<Image> imgVibration;
    // Off, then on.
    std::vector<Sprite> sprSound;
    std::vector<Sprite> sprVibration;
};

}  // namespace game
