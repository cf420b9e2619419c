/*
 * Reads a visual's color; an override that skips this leaves it unread.
 */
#include "engine/render/Visual.h"

#include "engine/scene/Fields.h"

namespace engine {

void Visual::Bind(Fields& fields) { fields.Read("color", color); }

}  // namespace engine
