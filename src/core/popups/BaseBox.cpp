/*
 * Runs a popup's opening and closing around its panel's scale. Activation resets the panel, starts
 * the appearance and then calls `OnStart`, which hooks `ActionDoOff` to the companion `BackObj`.
 * Closing goes through that companion, and `FinishClosing` cuts it short when the box is wanted
 * again.
 */
#include "core/popups/BaseBox.h"

#include "core/text/UILocalize.h"
#include "engine/render/Painter.h"

namespace game {

void BaseBox::Bind(Fields& fields) {
    fields.LinkOptional("mainPanel", mainPanel);
    fields.Read("isAnim", isAnim);
    fields.Read("isStack", isStack);
    backObj = GetObject().Get<BackObj>();
}

void BaseBox::Show() {
    FinishClosing();
    SetActive(true);
}

void BaseBox::Close() {
    if (backObj) backObj->DoOff();
}

bool BaseBox::CloseCurrentBox() {
    BaseBox::Close();
    return false;
}

void BaseBox::PrepareAhead(const BaseBox& box) {
    for (const Ref<LocalizeBehaviour>& label : box.GetObject().GetAllInChildren<LocalizeBehaviour>())
        label->OnLocalize();
    Painter::PrepareAhead(box.GetObject());
}

void BaseBox::OnStart() {
    if (backObj) backObj->actionDoOff = {this, &BaseBox::ActionDoOff};
}

void BaseBox::DoAppear() {
    if (!isAnim || !mainPanel) {
        // Runs before `OnStart` in this case, because `OnActivate` calls `DoAppear` first.
        OnAppearDone();
        return;
    }
    mainPanel->SetScale(0);
    appearance = Tween::Scale(*mainPanel, 1, kScaleTime).With(Ease::OutBack).Unscaled();
    appearance.OnComplete(this, [this] { OnAppearDone(); });
}

void BaseBox::ScaleOut(const Action& done) {
    // Kept in a member so that `FinishClosing` can run it early if the box reopens before the
    // panel has shrunk.
    afterScaleOut = done;
    Tween::KillAll(*mainPanel);
    mainPanel->SetScale(1);
    Tween::Scale(*mainPanel, 0, kScaleTime).With(Ease::InBack).Unscaled().OnComplete(this, [this] {
        RunOnce(afterScaleOut);
    });
}

void BaseBox::FinishClosing() {
    if (backObj && backObj->IsClosing()) {
        RunOnce(afterScaleOut);
        SetActive(false);
    }
}

void BaseBox::OnActivate() {
    if (mainPanel) {
        // A tween left from a closing that was cut short would go on shrinking the reopened panel.
        Tween::KillAll(*mainPanel);
        mainPanel->SetScale(1);
    }
    if (!isStack) return;
    DoAppear();
    OnStart();
}

void BaseBox::OnDeactivate() {
    if (isStack) RunOnce(actionCloseBase);
}

}  // namespace game
