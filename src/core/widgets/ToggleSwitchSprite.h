#pragma once

#include "core/Prelude.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

namespace game {

/// Shows one picture while its object's toggle is on, and another while it is off.
class ToggleSwitchSprite : public Component {
public:
    void Bind(Fields& fields) override;

    bool IsOn() const { return isOn; }
    void SetOn(bool value);
    /// The toggle's changes.
    Signal<bool>& Value() { return _toggle->onValueChanged; }

    /// Switches, and shows that even before its first frame.
    void UpdateSprite(bool value);

protected:
    void OnBegin() override { Value().Add(this, &ToggleSwitchSprite::UpdateValue); }

private:
    void UpdateValue(bool value);

    Ref<Toggle> _toggle;
    Ref<Image> targetImage;
    Sprite onSprite;
    Sprite offSprite;
    bool isOn = false;
};

}  // namespace game
