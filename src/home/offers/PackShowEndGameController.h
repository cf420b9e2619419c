#pragma once

#include "core/Prelude.h"

namespace game {

/// Offers the starter pack to a player who has just won a level with its character on trial.
class PackShowEndGameController : public Component {
public:
    /// For a won level, before the try-out is forgotten.
    void CheckShowPack(int levelPlay) const { CheckShowStarterPack(levelPlay); }

private:
    static void CheckShowStarterPack(int levelPlay);
};

}  // namespace game
