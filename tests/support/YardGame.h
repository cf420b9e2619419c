/*
 * Starts a whole game in which one small generated yard stands in for the levels. InYards adds
 * save rows, remote values and level templates to the caller's setup before BareGame receives it.
 * Enter then picks a mode, changes to the level scene and waits until that is up.
 */
#pragma once

#include "core/app/GameController.h"
#include "core/data/DataManager.h"
#include "core/loading/Context.h"
#include "support/BareGame.h"
#include "support/LevelMoves.h"

/// An open yard whose two guards keep far from the start, the three pickup spots and the three hostage spots.
inline std::string Yard(std::string_view settings) {
    // `settings` lands among the attributes of the level's include, so it must be attribute text
    // or empty.
    return fmt::format(R"(<template><include template="Gameplay/Level" size="60" {}>
      <object name="Enemies">
        <include template="Enemies/Guard" pos="-20 20"/><include template="Enemies/Guard" pos="20 20"/>
      </object>
      <object name="Points">
        <include template="Gameplay/Point" pos="-20 24"/><include template="Gameplay/Point" pos="20 24"/>
        <include template="Gameplay/Point" pos="0 24"/>
      </object>
      <include template="Gameplay/Pickup" pos="-2 2"/><include template="Gameplay/Pickup" pos="0 2"/>
      <include template="Gameplay/Pickup" pos="2 2"/>
      <object name="Hostages"><object pos="-8 -8"/><object pos="0 -8"/><object pos="8 -8"/></object>
      <object name="posStart"/>
      <object name="LimitCamera">
        <object pos="-30 0"/><object pos="30 0"/><object pos="0 30"/><object pos="0 -30"/>
      </object></include></template>)",
                       settings);
}

/// Every level is the yard, and no boost box or ad gets in the way.
inline GameSetup InYards(GameSetup setup) {
    // emplace keeps a key that is already there, so a caller's own CURRENT_LEVEL of 7 wins over
    // this 3. The same goes for the remote values and assets below.
    setup.save.emplace("CURRENT_LEVEL", 3);
    for (const char* key : {"level_start_show_boots", "delay_level_show_boots_enless", "level_start_show_initial"}) {
        setup.remote.emplace(key, "1000");
    }
    for (int level = 1; level <= game::DataManager::MaxLevel; ++level) {
        setup.assets.emplace(fmt::format("templates/Levels/Level_{}.xml", level), Yard(""));
    }
    setup.assets.emplace("templates/RescueLevels/Level_1.xml", Yard(R"(levelType="RescueHostage" amountHostage="2")"));
    return setup;
}

class YardGame : public BareGame {
public:
    explicit YardGame(const GameSetup& setup = {}) : BareGame(InYards(setup)) {}

    game::GamePlayController& Enter(game::GameMode mode) {
        // Set before the fade starts, so that the mode is in place by the time the level loads.
        game::GameController::Instance()->gameMode = mode;
        game::Context::FadeTo("Games");
        Until("Games");
        return LevelOnScreen();
    }
};
