/*
 * Fetches the font asset that is stored under the weight's enum name.
 */
#include "engine/text/Weight.h"

#include "engine/assets/Assets.h"
#include "engine/base/Enum.h"

namespace engine {

const platform::Font& FontOf(Weight weight) { return Assets::Instance().Get<platform::Font>(EnumName(weight)); }

}  // namespace engine
