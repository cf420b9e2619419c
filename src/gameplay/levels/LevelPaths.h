#pragma once

#include "core/Prelude.h"

/// Where the maps of each mode are.
namespace game::LevelPaths {

Template Mission(int level);
Template Endless(int level);
Template Rescue(int level);

}  // namespace game::LevelPaths
