/*
 * Builds the map path for a mode and level number; Mission shares the Endless maps, except for
 * levels 21 to 30 when the remote switch is off.
 */
#include "gameplay/levels/LevelPaths.h"

#include "services/remote/Remote.h"

namespace game::LevelPaths {

Template Mission(int level) {
    constexpr Remote<bool> kPlaysNewTwenties{"test_level_21_to_30_new", true};
    const bool isOld = level >= 21 && level <= 30 && !kPlaysNewTwenties();
    return isOld ? Template{fmt::format("LevelsOld/Level_{}", level)} : Endless(level);
}

Template Endless(int level) { return Template{fmt::format("Levels/Level_{}", level)}; }

Template Rescue(int level) { return Template{fmt::format("RescueLevels/Level_{}", level)}; }

}  // namespace game::LevelPaths
