#pragma once

#include "core/popups/BaseBox.h"

namespace engine {
class Button;
}

namespace game {

/// Shown while a level stands still.
class PauseBox : public BaseBox {
public:
    static Ref<PauseBox> Setup();

    void Bind(Fields& fields) override;

    using BaseBox::Show;
    /// `actionContinue` runs however the box is closed. `actionExit` is the exit button's, and closes the box itself
    /// when it is to close. The exit is there in every mode, and dimmed where it cannot leave.
    void Show(const Action& actionContinue, const Action& actionExit, bool canExit);

protected:
    void ActionDoOff() override { RunOnce(onContinue); }

private:
    static inline Ref<PauseBox> instance;

    Ref<Button> continueBtn;
    Ref<Button> exitBtn;
    Action onContinue;
};

}  // namespace game
