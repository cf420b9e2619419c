#pragma once

#include <map>
#include <string>
#include <variant>

#include <gmock/gmock.h>

#include "drive/Driver.h"
#include "support/TestEngine.h"

/// The rows of a save: `{{"CURRENT_LEVEL", 12}, {"Language", "Spanish"}}`.
using Save = std::map<std::string, std::variant<int, double, std::string>>;

/// The one level at which home neither starts the next by itself nor has anything to offer.
inline const Save kAtHome{{"CURRENT_LEVEL", 4}};

/// That save, with these rows over it.
inline Save AtHome(Save rows) {
    rows.insert(kAtHome.begin(), kAtHome.end());
    return rows;
}

struct GameSetup {
    /// Written over what the save holds.
    Save save;
    /// In force from the first frame, as if the last run had fetched them.
    std::map<std::string, std::string> remote;
    /// Files that are found before the game's own, by their paths below assets/.
    std::map<std::string, std::string> assets;
    /// The data folder is set for you, and the seed is 1 unless it is given.
    platform::Settings settings;
    /// For a restart: a folder that outlives the game, and that the next one finds as this one left it.
    const TempFolder* folder = nullptr;
};

/// The whole game, on a data folder of its own. One at a time.
class TestGame : private WithTempFolder, public drive::Driver {
public:
    explicit TestGame(const GameSetup& setup = {});

    /// The data folder.
    const TempFolder& Folder() const { return data; }

    bool Shows(const std::string& text) const;

    /// Taps the widget in that field, and at once its place twice more: a player who cannot wait. It must be there.
    void Hammer(const std::string& name);

    /// Taps the button that asks for a rewarded video, and lets the video play out without closing it, as a player who
    /// has watched it to the end: false unless a rewarded video is up then.
    [[nodiscard]] bool PlayVideoOut(const std::string& button);

    /// Copies the save as a kill would leave it now, with what earlier frames committed and nothing that is pending,
    /// into `into`, from which the next game can start.
    void CopySaveAsKilled(const TempFolder& into) const;

    /// The lines of analytics.jsonl for that event, so far.
    std::vector<std::string> Events(const std::string& name) const;

private:
    const TempFolder& data;
};
