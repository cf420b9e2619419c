#pragma once

#include <string>
#include <vector>

#include "drive/Simulation.h"

namespace drive {

/// The whole game in a simulation. It is launched, and has not yet run a frame.
class Driver : public Simulation {
public:
    Driver(platform::Settings settings, engine::AssetFolders folders);

    /// Runs, thirty seconds at most, until `IsUp(name)`. Like `Tap`, it closes an interstitial that is in its way.
    void Until(const std::string& name);

    /// Whether the scene of that name is up with no fade or overlay, or a popup of that class is open and has appeared.
    bool IsUp(const std::string& name) const;

    /// The full-screen ad that is up: "none", "interstitial" or "rewarded".
    std::string Ad() const;
    /// Each waits, ten seconds at most, for a full-screen ad, closes it, and runs until the game has heard of that.
    void FinishAd();
    void SkipAd();
    /// If one is up.
    void CloseInterstitial();

    /// The classes of the open popups, from the bottom up.
    std::vector<std::string> Popups() const;
    /// Every text that can be seen.
    std::vector<std::string> Texts() const;
    /// What `Tap` could hit now.
    std::vector<std::string> Buttons() const;

private:
    void ClearTheWay() override { CloseInterstitial(); }
    void AwaitAd();
};

}  // namespace drive
