/*
 * Copies value into the linked image on activation and in every late frame, so value can be set
 * directly with no further call.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Image.h"

namespace engine {

REGISTER_COMPONENT(Slider);

void Slider::Bind(Fields& fields) {
    fields.Read("value", value);
    fields.Link("fill", fill);
}

void Slider::OnCreate() {
    // An image without a fill method would be drawn whole whatever its fill; a method that is
    // already set is kept.
    if (fill->fillMethod == FillMethod::None) fill->fillMethod = FillMethod::Horizontal;
}

void Slider::ShowValue() { fill->fill = value; }

}  // namespace engine
