/*
 * Hands out one shared pause box and wires its two buttons anew at each showing, so a caller's
 * actions replace the previous caller's.
 */
#include "gameplay/display/PauseBox.h"

#include "core/app/PathTemplates.h"
#include "engine/ui/Button.h"

namespace game {

REGISTER_COMPONENT(PauseBox);

Ref<PauseBox> PauseBox::Setup() {
    CreateOnce(instance, PathTemplates::PAUSE_BOX);
    return instance;
}

void PauseBox::Bind(Fields& fields) {
    BaseBox::Bind(fields);
    fields.Link("continueBtn", continueBtn);
    fields.Link("exitBtn", exitBtn);
}

void PauseBox::Show(const Action& actionContinue, const Action& actionExit, bool canExit) {
    Show();
    onContinue = actionContinue;
    // This button only closes the box; `actionContinue` runs through ActionDoOff.
    continueBtn->onClick.Set(this, &PauseBox::Close);
    exitBtn->onClick.Set(actionExit);
    exitBtn->interactable = canExit;
}

}  // namespace game
