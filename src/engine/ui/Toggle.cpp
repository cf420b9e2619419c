/*
 * Adds an on or off state to a button, shown by an optional checkmark object.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Registry.h"

namespace engine {

REGISTER_COMPONENT(Toggle);

void Toggle::Bind(Fields& fields) {
    Button::Bind(fields);
    fields.Read("isOn", isOn);
    // Shows the loaded state without raising onValueChanged.
    ShowValue();
}

void Toggle::SetOn(bool value) {
    // Setting the present value again raises no signal.
    if (std::exchange(isOn, value) == value) return;
    ShowValue();
    onValueChanged(value);
}

void Toggle::Click() {
    // Comes before the click, so listeners of onClick already see the new isOn.
    SetOn(!isOn);
    Button::Click();
}

void Toggle::ShowValue() const {
    if (Object* checkmark = GetObject().Find("checkmark")) checkmark->SetActive(isOn);
}

}  // namespace engine
