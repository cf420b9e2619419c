/*
 * Runs the icon of one boost: `Init` fills the clock and pops the icon up, `OnFrame` drains the
 * ring, and at zero it shrinks the icon once and stops. `StopCoolDown` merely empties the clock,
 * so the shrinking starts with the next frame.
 */
#include "gameplay/boosts/ItemPlayerCountDown.h"

#include "engine/ui/Image.h"

namespace game {

REGISTER_COMPONENT(ItemPlayerCountDown);

void ItemPlayerCountDown::Bind(Fields& fields) {
    fields.Link("icon", icon);
    fields.Link("processValueImg", processValueImg);
}

void ItemPlayerCountDown::Init(TypeItem itemType, float seconds) {
    if (itemType == TypeItem::Healty) return;
    SetActive(true);
    timeCountDown = timeCountDownTotal = seconds;
    // In Endless the icons serve level after level, and a drone before must not change what comes after it.
    iconLayout.Show(*icon, itemType, 0.7f);
    isInited = true;
    ScaleBetween(0, 1, Ease::OutBack);
}

void ItemPlayerCountDown::OnFrame() {
    if (!isInited) return;
    timeCountDown = std::max(timeCountDown - Time::Delta(), 0.f);
    isInited = timeCountDown > 0;
    // With 4 of 10 seconds left the ring is 0.4 full. The test also keeps a total of zero out of
    // the division.
    processValueImg->fill = isInited ? timeCountDown / timeCountDownTotal : 0;
    if (!isInited) ScaleBetween(1, 0, Ease::InBack);
}

void ItemPlayerCountDown::ScaleBetween(float from, float to, Ease ease) const {
    // An icon restarted while it shrinks would otherwise be pulled by two tweens.
    Tween::KillAll(GetObject());
    GetObject().SetScale(from);
    Tween::Scale(GetObject(), to, 0.5f).With(ease).Unscaled();
}

}  // namespace game
