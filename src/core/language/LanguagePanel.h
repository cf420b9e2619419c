#pragma once

#include "core/popups/BaseBox.h"

namespace game {

class LanguageItem;
struct LanguageSpriteDictionary;

/// The language picker. A choice reloads the home screen.
class LanguagePanel : public BaseBox {
public:
    /// Does not show it.
    static Ref<LanguagePanel> Setup();
    static void SetDefaultLanguage();

    void Bind(Fields& fields) override;

    void OnSelectFlagItem(const LanguageItem& item);
    void OnClickLanguage(const std::string& language);
    void OnClickDismiss() const { _closeAction(); }

    Action _closeAction;

private:
    void Init();

    static inline Ref<LanguagePanel> instance;

    Ref<Object> parentGroup;
    Template sampleFlagButton;
    Ref<Button> closeButton;
    const LanguageSpriteDictionary* languageList = nullptr;
    std::vector<Ref<LanguageItem>> _flagItems;
    Action _changeLanguageAction;
};

/// Another way into the same template.
class LanguageBox : public BaseBox {
public:
    static Ref<LanguageBox> Setup();

    void Bind(Fields& fields) override;

protected:
    void OnStart() override;

private:
    static inline Ref<LanguageBox> instance;

    Ref<LanguagePanel> languagePanel;
};

}  // namespace game
