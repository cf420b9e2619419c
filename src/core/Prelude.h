#pragma once

// What nearly every file of the game needs of the engine.

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Signal.h"
#include "engine/base/Static.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"

namespace game {

using namespace engine;

}  // namespace game
