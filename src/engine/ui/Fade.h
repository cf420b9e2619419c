#pragma once

#include <string_view>

#include "engine/base/Color.h"

/// Changes the scene behind a curtain of colour that lies over everything and keeps all input out.
namespace engine::Fade {

/// The curtain's alpha rises by `speed` in an unscaled second, the scene is loaded, and the alpha falls as fast.
/// Does nothing during another fade, or in a scene that is being torn down.
void To(std::string_view scene, Color color, float speed);

bool IsRunning();

}  // namespace engine::Fade
