#pragma once

#include "core/language/LanguageSpriteDictionary.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

/// One button of the language picker.
class LanguageItem : public Component {
public:
    /// "Spanish", or to a player of another language "Spanish  (Español)".
    static std::string GetLanguageText(const std::string& language);

    void Bind(Fields& fields) override;

    void Init(const LanguageSpriteDictionary::Language& language, const Callback<LanguageItem&>& clickAction);
    void OnClickFlagButton() { _clickAction(*this); }
    void ActiveSelected(bool isSelect) { selectedImage->sprite = isSelect ? onSprite : offSprite; }

protected:
    void OnCreate() override;
    void OnActivate() override;

private:
    Ref<Text> languageText;
    Ref<Image> flagImage;
    Ref<Image> selectedImage;
    Sprite onSprite;
    Sprite offSprite;
    Callback<LanguageItem&> _clickAction;
    std::optional<std::string> _language;
};

}  // namespace game
