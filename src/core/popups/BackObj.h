#pragma once

#include "core/Prelude.h"
#include "engine/animation/AnimationClip.h"

namespace engine {
class Button;
class Canvas;
class CanvasGroup;
class ClipPlayer;
}  // namespace engine

namespace game {

/// The companion of every popup: it keeps the popup on the scene's stack while that is open, and closes it.
class BackObj : public Component {
public:
    static constexpr std::string_view SHOW_STRING = "Show";
    static constexpr std::string_view HIDE_STRING = "Hide";

    void Bind(Fields& fields) override;

    /// Closes the popup. Does nothing to one that is not open, or is already closing.
    void DoOff();

    bool IsOpen() const { return IsLive() && !isDoOffed; }
    bool IsClosing() const { return IsLive() && isDoOffed; }

    /// Does nothing for a clip that the popup does not have.
    void PlayAnim(std::string_view anim);

    /// Takes the drawing order that its place on the stack gives it. False for a panel that keeps its own.
    bool SortAt(int order);

    /// Whether the back key closes it.
    bool allowBack = true;
    /// The real seconds from the start of closing until the popup is deactivated.
    float timeAnimClose = 0;
    /// Runs when closing starts.
    Action actionDoOff;
    Action actionChangeLayer;
    // Each runs once, at the next activation or deactivation.
    Action delegateOnThisPopUpShow;
    Action delegateOnThisPopUpHide;
    int indexSortingLayerPopup = 0;

protected:
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;

private:
    Routine CloseSequence();

    Ref<Button> closeBtn;
    Ref<ClipPlayer> animPopUp;
    Ref<Canvas> popupCanvas;
    Ref<CanvasGroup> group;
    AnimationClip popUpShow;
    AnimationClip popUpHide;
    std::vector<std::string_view> nameClips;
    bool isPopup = true;
    bool isDoOffed = false;
};

}  // namespace game
