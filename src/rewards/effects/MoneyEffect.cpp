/*
 * Animates one icon or text: `Place` activates it and puts it on the screen, then a `SetUp` method
 * resets the child's pose and starts its tweens. The outer object follows its target while the
 * tweens move the child, so the two motions add up. When the tweens end the effect deactivates
 * itself, which frees it for the pool.
 */
#include "rewards/effects/MoneyEffect.h"

#include "core/app/DataContains.h"
#include "core/tables/IconItemData.h"
#include "engine/render/Camera.h"
#include "engine/render/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

REGISTER_COMPONENT(MoneyEffect);

namespace {

Vec2 ScreenPointOf(const Object& object) { return Camera::WorldToScreen(Camera::WorldPointOf(object)); }

}  // namespace

void MoneyEffect::Bind(Fields& fields) {
    fields.LinkOwn(canvasGroup);
    fields.Link("iconItem", iconItem);
    fields.Link("addValueTxt", addValueTxt);
    fields.Link("textContent", textContent);
    fields.Link("childObj", childObj);
}

void MoneyEffect::Place(Vec2 worldPoint, Ref<Object> follow) {
    SetActive(true);
    GetObject().SetPosition(Camera::WorldToScreen(worldPoint));
    objectFollow = follow;
    // Measured once, in screen space: an effect at (300, 500) over a target at (280, 400) keeps
    // (20, 100).
    if (follow) offsetFollow = GetObject().Position() - ScreenPointOf(*follow);
}

void MoneyEffect::SetUpFlyUp(TypeItem itemType, int value, bool isSpawnItemPlayer) {
    // The format writes the sign: 50 gives "+50" and -5 gives "-5".
    Reset(TypeMoveEffect::FlyUp, itemType, fmt::format("{:+}", value), "");
    Rise(isSpawnItemPlayer);
}

void MoneyEffect::SetUpTextFlyUp(std::string_view text, bool isSpawnItemPlayer) {
    Reset(TypeMoveEffect::FlyUp, std::nullopt, "", text);
    Rise(isSpawnItemPlayer);
}

void MoneyEffect::SetUpMoveCome(Vec2 destination, TypeItem itemType, const Action& actionCome) {
    Reset(TypeMoveEffect::MoveToCome, itemType, "", "");
    PopIn().Then(Tween::Move(*childObj, destination, 0.5f).With(Ease::InBack)).OnComplete(this, [this, actionCome] {
        // Runs while the effect is still active, so a spawn made by the action cannot be given
        // this same effect.
        actionCome();
        SetActive(false);
    });
}

void MoneyEffect::OnFrame() {
    if (objectFollow) GetObject().SetPosition(ScreenPointOf(*objectFollow) + offsetFollow);
}

void MoneyEffect::Reset(TypeMoveEffect type, std::optional<TypeItem> icon, const std::string& amount,
                        std::string_view text) {
    typeMoveEffect = type;
    iconItem->SetActive(icon.has_value());
    if (icon) iconItem->sprite = Tables().iconItemData->GetIcon(*icon);
    addValueTxt->SetActive(!amount.empty());
    addValueTxt->text = amount;
    textContent->SetActive(!text.empty());
    textContent->text = text;

    // A tween still running from the last use would go on changing the pose that is set here.
    Tween::KillAll(*childObj);
    childObj->SetScale(0);
    childObj->SetLocalPosition({});
    Tween::KillAll(*canvasGroup);
    canvasGroup->alpha = 1;
}

Tween MoneyEffect::PopIn() { return Tween::Scale(*childObj, 1, 0.3f).With(Ease::OutBack).Unscaled(); }

void MoneyEffect::Rise(bool isSpawnItemPlayer) {
    const Action done{this, [this] { SetActive(false); }};
    if (isSpawnItemPlayer) {
        // There is no pop-in here, and `Reset` has left the scale at 0.
        childObj->SetScale(1);
        Tween::MoveLocal(*childObj, {0, 65}, 0.25f)
            .Delay(0.1f)
            .Then(Tween::Fade(*canvasGroup, 0, 0.1f))
            .Unscaled()
            .OnComplete(done);
    } else {
        PopIn().Then(Tween::MoveLocal(*childObj, {0, 250}, 3)).OnComplete(done);
        // Runs beside the rise and waits out the 0.3 s pop-in, so both end after 3.3 s.
        Tween::Fade(*canvasGroup, 0, 3).Delay(0.3f).Unscaled();
    }
}

}  // namespace game
