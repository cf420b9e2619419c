#pragma once

#include "support/TestGame.h"

/// The game, started up and resting in a home scene that holds nothing but the stack of popups.
class BareGame : public TestGame, public engine::Referable {
public:
    explicit BareGame(GameSetup setup = {}) : TestGame(WithBareHome(std::move(setup))) { Until("MainHome"); }

private:
    static GameSetup WithBareHome(GameSetup setup) {
        setup.assets["templates/Scenes/MainHome.xml"] = "<template><baseScenes/></template>";
        return setup;
    }
};
