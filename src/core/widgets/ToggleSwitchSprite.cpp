/*
 * Keeps a picture in step with a toggle, whose changes reach UpdateValue once OnBegin has
 * subscribed it.
 */
#include "core/widgets/ToggleSwitchSprite.h"

namespace game {

REGISTER_COMPONENT(ToggleSwitchSprite);

void ToggleSwitchSprite::Bind(Fields& fields) {
    fields.LinkOwn(_toggle);
    fields.LinkOptional("targetImage", targetImage);
    fields.Read("onSprite", onSprite);
    fields.Read("offSprite", offSprite);
}

void ToggleSwitchSprite::SetOn(bool value) {
    isOn = value;
    _toggle->SetOn(value);
}

void ToggleSwitchSprite::UpdateSprite(bool value) {
    SetOn(value);
    // Called directly because the toggle's signal has no listener here before OnBegin.
    UpdateValue(value);
}

void ToggleSwitchSprite::UpdateValue(bool value) {
    if (!targetImage) return;
    isOn = value;
    targetImage->sprite = value ? onSprite : offSprite;
}

}  // namespace game
