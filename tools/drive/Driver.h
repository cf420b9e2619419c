#pragma once

#include <string>
#include <vector>

#include "drive/Simulation.h"

namespace drive {

/// The whole game in a simulation. It is launched, and has not yet run a frame.
class Driver : public Simulation {
public:
    Driver(platform::Settings settings, engine::AssetFolders folders);

    /// Runs, thirty seconds at most, until `IsUp(name)`.
    void Until(const std::string& name);

    /// Whether the scene of that name is up with no fade or overlay, or a popup of that class is open and has appeared.
    bool IsUp(const std::string& name) const;

    /// The classes of the open popups, from the bottom up.
    std::vector<std::string> Popups() const;
    /// Every text that can be seen.
    std::vector<std::string> Texts() const;
    /// What `Tap` could hit now.
    std::vector<std::string> Buttons() const;
};

}  // namespace drive
