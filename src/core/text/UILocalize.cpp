/*
 * Fills labels with translations from Localization. UILocalize refreshes in OnBegin and at each
 * activation after it, while the numbered component refreshes at both without a guard.
 */
#include "core/text/UILocalize.h"

#include "core/text/Localization.h"
#include "engine/ui/TextInput.h"

namespace game {

REGISTER_COMPONENT(UILocalize);
REGISTER_COMPONENT(UILocalizeWithNumber);

void UILocalize::Bind(Fields& fields) {
    fields.LinkOwn(label);
    fields.Read("key", key);
}

void UILocalize::OnLocalize() {
    // The label is read only while there is no key, because afterwards it holds a translation,
    // which would find nothing when looked up again.
    if (key.empty()) key = label->text;
    const std::string text = key.empty() ? "" : Localization::Get(key);
    if (text.empty()) return;

    const Ref<TextInput> field = GetObject().GetInParents<TextInput>();
    if (field && field->Label() == label) {
        field->SetValue(text);
    } else {
        label->text = text;
    }
}

void UILocalize::OnActivate() {
    // Activation before OnBegin is passed over, as OnBegin does that first refresh.
    if (mStarted) OnLocalize();
}

void UILocalize::OnBegin() {
    mStarted = true;
    OnLocalize();
}

void UILocalizeWithNumber::Bind(Fields& fields) {
    txtText = GetObject().Get<Text>();
    if (!txtText) fields.Link("txtText", txtText);
    fields.Require("key", key);
    fields.Read("number", number);
}

void UILocalizeWithNumber::OnLocalize() { txtText->text = fmt::format("{} {}", Localization::Get(key), number); }

}  // namespace game
