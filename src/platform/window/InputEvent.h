#pragma once

#include <string>

namespace platform {

struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, Wheel, Back, Text, Erase };

    Kind kind = Kind::Back;
    /// In pixels from the window's top left corner.
    float x = 0;
    float y = 0;
    /// Tells fingers apart; the mouse is 0.
    int pointer = 0;
    /// Notches, positive away from the player.
    float wheel = 0;
    /// What was typed, in UTF-8.
    std::string text;
};

}  // namespace platform
