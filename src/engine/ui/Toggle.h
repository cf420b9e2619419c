#pragma once

#include "engine/ui/Button.h"

namespace engine {

/// A button that each click switches on or off, before `onClick` is raised. An object below it named "checkmark" shows
/// while it is on.
class Toggle : public Button {
public:
    void Bind(Fields& fields) override;

    bool IsOn() const { return isOn; }
    void SetOn(bool value);

    /// Raised by every change, be it the player's or the game's.
    Signal<bool> onValueChanged;

protected:
    void Click() override;

private:
    void ShowValue() const;

    bool isOn = false;
};

}  // namespace engine
