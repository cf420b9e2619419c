#pragma once

#include "engine/base/Signal.h"
#include "engine/input/Widget.h"

namespace engine {

class CanvasGroup;

/// A widget that is clicked by a press which also ends on it.
///
/// Its looks are the child named "face", which gives under the finger and dims while the button is not interactable;
/// an object named "disabledSkin" in the face shows only then. The button's own object is left to the game.
class Button : public Widget {
public:
    Signal<> onClick;
    /// As a press on the button starts, before it is known whether it will be a click.
    Signal<> onPress;

protected:
    virtual void Click() { onClick(); }

    void OnCreate() override;
    void OnActivate() override;
    void OnLateFrame() override;

    void OnPress(Vec2 /*point*/) override;
    void OnDrag(Vec2 point) override { isHeld = Contains(point); }
    void OnRelease(Vec2 point) override;
    void OnCancel() override { isHeld = false; }

private:
    void ShowState();

    Ref<CanvasGroup> face;
    Ref<Object> disabledSkin;
    bool isHeld = false;
    /// How far the face has given, from 0 to 1.
    float depth = 0;
};

}  // namespace engine
