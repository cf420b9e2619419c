#include "engine/ui/Slider.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Image.h"

namespace engine {

REGISTER_COMPONENT(Slider);

void Slider::Bind(Fields& fields) {
    fields.Read("value", value);
    fields.Link("fill", fill);
    fill->fillMethod = FillMethod::Horizontal;  // The image is bound later, and may choose another.
}

void Slider::ShowValue() { fill->fill = value; }

}  // namespace engine
