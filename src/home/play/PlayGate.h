#pragma once

#include "core/Prelude.h"

namespace game {

/// The ways from home into a level. They settle what the level's scene will find.
class PlayGate : public Component {
public:
    /// Starts the tutorial, or else the next Mission level if it can be paid for, after the try-out if one is due.
    /// Does nothing while the scene is already changing.
    void GotoPlay();

    // For these two the caller takes the energy.
    static void GotoPlayEndless();
    static void GotoPlayRescue();

    /// The character to offer before that Mission level, or -1.
    static int GetIDPlayerTry(int levelPlay);

    /// Whether a start of this cost can be made now. A player who is short of energy is shown the shop.
    static bool Admits(int cost);

    /// Tells a player who has won the last level of a mode that there are no more.
    static void ShowNoMoreLevels();
};

}  // namespace game
