#pragma once

#include <string>

namespace engine {

class Engine;

/// Opens the window and plays in real time, until the player or the game quits.
void RunInWindow(Engine& engine, const std::string& title);

}  // namespace engine
