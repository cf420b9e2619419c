/*
 * Shows one language as a flag and a label, and reports clicks to the callback given to Init. The
 * label depends on the current language, so it is built in Init and again on activation.
 */
#include "core/language/LanguageItem.h"

#include "core/text/Localization.h"
#include "engine/ui/Button.h"

namespace game {

REGISTER_COMPONENT(LanguageItem);

std::string LanguageItem::GetLanguageText(const std::string& language) {
    if (Localization::Language() == "English") return language;
    // The arguments are swapped by the pattern: the name comes first, and its text in the current
    // language follows in brackets.
    return FormatText("{1}  ({0})", Localization::Get(language), language);
}

void LanguageItem::Bind(Fields& fields) {
    fields.Link("languageText", languageText);
    fields.Link("flagImage", flagImage);
    fields.Link("selectedImage", selectedImage);
    fields.Require("onSprite", onSprite);
    fields.Require("offSprite", offSprite);
}

void LanguageItem::Init(const LanguageSpriteDictionary::Language& language,
                        const Callback<LanguageItem&>& clickAction) {
    _language = language.name;
    _clickAction = clickAction;
    flagImage->sprite = language.flag;
    languageText->text = GetLanguageText(language.name);
}

void LanguageItem::OnCreate() { GetObject().Get<Button>()->onClick.Add(this, &LanguageItem::OnClickFlagButton); }

void LanguageItem::OnActivate() {
    // Activation can come before Init, when there is no language to show yet.
    if (_language) languageText->text = GetLanguageText(*_language);
}

}  // namespace game
