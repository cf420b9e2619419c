/*
 * Reuses one popup for notices and questions. `AddMessageYes` lays down the plain state, with one
 * button and the template's label, and the other two calls add to it. `Setup` has already opened
 * the box by the time its text is filled in.
 */
#include "core/popups/ConfirmBox.h"

#include "core/app/PathTemplates.h"
#include "core/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

REGISTER_COMPONENT(ConfirmBox);

Ref<ConfirmBox> ConfirmBox::Setup() { return CreateAndActivate(instance, PathTemplates::CONFIRM_POPUP); }

void ConfirmBox::Bind(Fields& fields) {
    ShrinkingBox::Bind(fields);
    fields.Link("yesBtn", yesBtn);
    fields.Link("noBtn", noBtn);
    fields.Link("closeBtn", closeBtn);
    fields.LinkOptional("textYes", textYes);
    fields.LinkOptional("textNo", textNo);
    fields.Link("titleText", titleText);
    fields.Link("messegerText", messegerText);
}

void ConfirmBox::OnCreate() {
    ShrinkingBox::OnCreate();
    // Read at creation, before a question can overwrite the label.
    if (textYes) noticeLabel = textYes->text;
}

void ConfirmBox::AddMessageYesNo(std::string_view str, std::string_view message, const Action& actionYes,
                                 const Action& actionNo, std::string_view stringYes, std::string_view stringNo) {
    // Has to come first: it hides the no button and resets the yes label, both of which are set
    // again below.
    AddMessageYes(str, message, actionYes);
    Offer(*noBtn, actionNo);
    if (textYes) textYes->text = stringYes.empty() ? Localization::Get("s_Yes") : stringYes;
    if (textNo) textNo->text = stringNo.empty() ? Localization::Get("s_No") : stringNo;
}

void ConfirmBox::AddMessageYes(std::string_view str, std::string_view message, const Action& actionYes) {
    titleText->text = str;
    messegerText->text = message;
    Offer(*yesBtn, actionYes);
    if (textYes) textYes->text = noticeLabel;
    noBtn->SetActive(false);
    closeBtn->SetActive(false);
}

void ConfirmBox::AddMessageYesHasCloseBtn(std::string_view str, std::string_view message, const Action& actionYes) {
    AddMessageYes(str, message, actionYes);
    closeBtn->SetActive(true);
}

void ConfirmBox::Offer(Button& button, const Action& action) {
    button.SetActive(true);
    // The box is reused, so the handler is replaced, not added to those of earlier messages.
    button.onClick.Set(this, [this, action] {
        // Closing starts first, so an action that calls `Setup` again finds the box closing, and
        // `CreateOnce` finishes that before the new opening.
        backObj->DoOff();
        action();
    });
}

}  // namespace game
