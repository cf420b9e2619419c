/*
 * Reads a group's settings from their named fields; `tint` is not among them, so Bind leaves it
 * unchanged.
 */
#include "engine/render/CanvasGroup.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Registry.h"

namespace engine {

REGISTER_COMPONENT(CanvasGroup);

void CanvasGroup::Bind(Fields& fields) {
    fields.Read("alpha", alpha);
    fields.Read("interactable", interactable);
    fields.Read("blocksInput", blocksInput);
    fields.Read("clips", clips);
}

}  // namespace engine
