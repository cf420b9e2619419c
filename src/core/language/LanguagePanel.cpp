/*
 * Builds the language picker from a table and applies the player's choice. A click marks the item,
 * switches the language, refreshes the labels, starts the fade to the home scene and runs the
 * close action. LanguageBox reaches the same panel and shows it as well.
 */
#include "core/language/LanguagePanel.h"

#include "core/app/PathTemplates.h"
#include "core/language/LanguageItem.h"
#include "core/loading/Context.h"
#include "core/text/Localization.h"
#include "core/text/UILocalize.h"
#include "engine/ui/Button.h"
#include "services/remote/Remote.h"

namespace game {

REGISTER_COMPONENT(LanguagePanel);
REGISTER_COMPONENT(LanguageBox);

Ref<LanguagePanel> LanguagePanel::Setup() {
    // Init adds a click handler and appends items, so running it again on the same panel would
    // double both.
    if (CreateOnce(instance, PathTemplates::LANGUAGE_BOX)) instance->Init();
    return instance;
}

void LanguagePanel::SetDefaultLanguage() {
    constexpr Remote<bool> kDecidesLanguage{"on_off_languge_mutil", false};
    if (kDecidesLanguage()) Localization::Language();
}

void LanguagePanel::Bind(Fields& fields) {
    BaseBox::Bind(fields);
    fields.Link("parentGroup", parentGroup);
    fields.Link("closeButton", closeButton);
    fields.Require("sampleFlagButton", sampleFlagButton);
    LinkTable(fields, "languageList", languageList);
}

void LanguagePanel::OnSelectFlagItem(const LanguageItem& item) {
    // Compares addresses, so the clicked item is marked and the others are unmarked.
    for (const Ref<LanguageItem>& other : _flagItems) other->ActiveSelected(other.Get() == &item);
}

void LanguagePanel::OnClickLanguage(const std::string& language) {
    Localization::SetLanguage(language);
    // The labels are refreshed after SetLanguage so that they pick up the new language.
    for (const auto& label : Scene::Instance().FindAll<LocalizeBehaviour>()) label->OnLocalize();
    _changeLanguageAction();
    _closeAction();
}

void LanguagePanel::Init() {
    closeButton->onClick.Add(this, &LanguagePanel::OnClickDismiss);
    for (const auto& language : languageList->Value) {
        // The reference is to the item itself, not to the vector's element, so it outlasts a
        // reallocation as the list grows.
        LanguageItem& item = *_flagItems.emplace_back(sampleFlagButton.Create<LanguageItem>(parentGroup.Get()));
        // The name is copied into the callback, which runs long after the loop variable has gone.
        const auto choose = [this, name = language.name](const LanguageItem& clicked) {
            OnSelectFlagItem(clicked);
            OnClickLanguage(name);
        };
        item.Init(language, {this, choose});
        // The table's name must match the localization's name exactly for the current language to
        // be marked.
        item.ActiveSelected(language.name == Localization::Language());
        item.GetObject().name = language.name;
    }
    _changeLanguageAction = {this, [] { Context::FadeTo(Context::SceneName::HOME_SCENE); }};
}

Ref<LanguageBox> LanguageBox::Setup() {
    if (const Ref<LanguagePanel> panel = LanguagePanel::Setup()) instance = panel->GetObject().Get<LanguageBox>();
    // Called on each Setup, so asking for the box again shows the panel again, unlike
    // LanguagePanel::Setup.
    if (instance) instance->OnStart();
    return instance;
}

void LanguageBox::Bind(Fields& fields) {
    BaseBox::Bind(fields);
    fields.LinkOwn(languagePanel);
}

void LanguageBox::OnStart() { languagePanel->Show(); }

}  // namespace game
