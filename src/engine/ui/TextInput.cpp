/*
 * Holds the typed value as code points and mirrors it into a label, a placeholder and a blinking
 * caret. Typed text is appended and passed through SetValue, so it meets the same filter and limit
 * as a value set by code. Each change ends in ShowValue, and the late frame puts the caret behind
 * the label's last letter.
 */
#include "engine/ui/TextInput.h"

#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Text.h"
#include "platform/Utf8.h"

namespace engine {
namespace {

constexpr float kBlinkSeconds = 1;

}  // namespace

REGISTER_COMPONENT(TextInput);

void TextInput::Bind(Fields& fields) {
    Widget::Bind(fields);
    fields.Read("maxLength", maxLength);
    fields.Link("label", label);
    fields.Link("placeholder", placeholder);
    fields.Link("caret", caret);
}

std::string TextInput::Value() const { return platform::EncodeUtf8(letters); }

void TextInput::SetValue(std::string_view value) {
    letters.clear();
    for (const char32_t letter : platform::DecodeUtf8(value)) {
        // The limit counts code points and not bytes, so an accented letter stored as one code
        // point counts once.
        if (letter >= ' ' && std::ssize(letters) < maxLength) letters += letter;
    }
    ShowValue();
}

void TextInput::OnErase() {
    if (!letters.empty()) letters.pop_back();
    ShowValue();
}

void TextInput::OnLateFrame() {
    const bool hasFocus = Input::Instance().Focus().Get() == this;
    // Shown for the first half of each second. ShowValue sets the time back to 0, which keeps the
    // caret visible during typing.
    blinkTime = hasFocus ? std::fmod(blinkTime + Time::UnscaledDelta(), kBlinkSeconds) : 0;
    caret->SetActive(hasFocus && blinkTime < kBlinkSeconds / 2);

    const Rect place = label->Caret();
    caret->SetSize({caret->Size().x, place.Size().y});
    caret->SetLocalPosition(place.Center() - caret->AnchorPoint());
}

void TextInput::ShowValue() {
    label->text = Value();
    placeholder->SetActive(letters.empty());
    blinkTime = 0;
}

}  // namespace engine
