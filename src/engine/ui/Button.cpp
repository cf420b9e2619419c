/*
 * Turns touches into clicks and moves the face under the finger. The input handlers only record in
 * isHeld whether the finger is on the button; each late frame moves depth towards that state, and
 * ShowState works out scale, tint and skin from it. Without a face the button still clicks but
 * shows nothing.
 */
#include "engine/ui/Button.h"

#include "engine/render/CanvasGroup.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"
#include "engine/tween/Ease.h"

namespace engine {
namespace {

constexpr float kPressedScale = 0.93f;
constexpr float kPressSeconds = 0.05f;
constexpr float kReleaseSeconds = 0.16f;
constexpr Color kDisabledTint = Color::Hex(0xb4b8c6);

}  // namespace

REGISTER_COMPONENT(Button);

void Button::OnCreate() {
    for (Object* child : GetObject().Children()) {
        if (child->name != "face") continue;
        face = &child->GetOrAdd<CanvasGroup>();
        disabledSkin = child->Find("disabledSkin");
    }
}

void Button::OnActivate() {
    isHeld = false;
    depth = 0;
    ShowState();
}

void Button::OnLateFrame() {
    const bool isDown = isHeld && interactable;
    // Unscaled time keeps buttons moving while game time stands still. With a frame of 0.016 s a
    // press adds 0.32, so the face is fully in on the fourth frame, while a release takes off 0.1.
    depth = MoveTowards(depth, isDown ? 1 : 0, Time::UnscaledDelta() / (isDown ? kPressSeconds : kReleaseSeconds));
    ShowState();
}

void Button::OnPress(Vec2 /*point*/) {
    isHeld = true;
    onPress();
}

void Button::OnRelease(Vec2 point) {
    isHeld = false;
    if (ActsAt(point)) Click();
}

void Button::ShowState() {
    if (!face) return;
    face->GetObject().SetScale(Lerp(1.f, kPressedScale, Eased(isHeld ? Ease::OutQuad : Ease::InBack, depth)));
    face->tint = interactable ? kWhite : kDisabledTint;
    if (disabledSkin) disabledSkin->SetActive(!interactable);
}

}  // namespace engine
