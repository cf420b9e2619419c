#pragma once

#include <string>

#include "engine/input/Widget.h"

namespace engine {

class Text;

/// A field that takes what is typed once it has been pressed. Letters are added and erased at the end.
class TextInput : public Widget {
public:
    void Bind(Fields& fields) override;

    std::string Value() const;
    /// Drops control characters, and what goes beyond `maxLength`.
    void SetValue(std::string_view value);

    /// The text that shows the value.
    Ref<Text> Label() const { return label; }

    /// In letters.
    int maxLength = 200;

protected:
    void OnActivate() override { ShowValue(); }
    void OnLateFrame() override;
    void OnText(std::string_view text) override { SetValue(Value().append(text)); }
    void OnErase() override;

private:
    void ShowValue();

    std::u32string letters;
    Ref<Text> label;
    /// Shows while the field is empty.
    Ref<Object> placeholder;
    /// A child of the label.
    Ref<Object> caret;
    float blinkTime = 0;
};

}  // namespace engine
