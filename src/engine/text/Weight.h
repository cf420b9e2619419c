#pragma once

#include "platform/graphics/Font.h"

namespace engine {

/// The faces of the typeface, under the names of their files.
enum class Weight { SemiBold, Bold, ExtraBold, Black };

const platform::Font& FontOf(Weight weight);

}  // namespace engine
