/*
 * Generates a level as XML text and starts a game in it, so that tests can place enemies, move the
 * player and watch what follows. The strings of the setup are pasted into a template that stands
 * in for level 3, and the constructor returns once the game screen is up and has run for half a
 * second. The static helpers write the XML snippets for the setup. The other methods read or
 * change the running game, and those that take a number of seconds advance it through RunUntil.
 */
#pragma once

#include <fmt/format.h>

#include "core/loading/Context.h"
#include "engine/audio/Mixer.h"
#include "engine/physics/Physics.h"
#include "support/BareGame.h"
#include "support/LevelMoves.h"

struct ArenaSetup {
    std::string enemies;
    std::string points = R"(<pointEnemy pos="0 10"/>)";
    /// Walls and cameras.
    std::string scenery;
    std::map<std::string, std::string> remote;
};

/// A game in an open square of 30 units around the origin, which the player has entered far from anyone.
class Arena : public BareGame {
public:
    // CURRENT_LEVEL and the name of the replaced asset have to agree on 3, or the scene would load
    // some level other than the generated one.
    explicit Arena(const ArenaSetup& setup)
        : BareGame({.save = {{"CURRENT_LEVEL", 3}},
                    .remote = setup.remote,
                    .assets = {{"templates/Levels/Level_3.xml", LevelOf(setup)}}}) {
        game::Context::FadeTo("Games");
        Until("Games");
        Wait(0.5);
    }

    /// A guard who never walks, and so faces up until he is roused.
    static std::string Sentry(std::string_view pos, std::string_view kind = "Guard",
                              std::string_view mind = "Enemy01") {
        return fmt::format(R"(<include template="Enemies/{}" pos="{}"><{} defaultSpeed="0"/></include>)", kind, pos,
                           mind);
    }
    static std::string Walker(std::string_view pos, std::string_view kind = "Guard") {
        return fmt::format(R"(<include template="Enemies/{}" pos="{}"/>)", kind, pos);
    }
    static std::string Wall(std::string_view pos, std::string_view size) {
        return fmt::format(R"(<boxCollider tag="Box" layer="8" pos="{}" size="{}"><NavObstacle/></boxCollider>)", pos,
                           size);
    }

    game::GamePlayController& Controller() const { return LevelOnScreen(); }
    game::PlayerController& Player() const { return *Controller().playerController; }
    // Indices follow the order in the setup, with the arena's own guard last; a DogOwner takes two
    // places, his own and the dog's. They stay put when somebody dies, because cache_listEnemies
    // keeps the dead while listEnemies drops them. An index out of range throws.
    game::EnemyController& Enemy(int index = 0) const { return *Controller().cache_listEnemies.at(index); }

    void PutPlayer(engine::Vec2 position) const { engine::Physics::Teleport(Player().GetObject(), position); }
    float Wounds() const { return Player().maxHp - Player().Hp(); }
    int Coins() const { return Controller().itemsPlayerEat[game::TypeItem::Coin]; }
    // Counts only what is audible at this moment, so a short sound has to be asked for before it
    // ends.
    bool Hears(const std::string& clip) const {
        return std::ranges::count(engine::Mixer::Instance().Audible(), clip) > 0;
    }

    /// Whether the player gets hurt, or hurt more, within that time.
    bool IsHurtWithin(double seconds) {
        // The wounds are noted when the lambda is made, before any time passes, so older ones do
        // not count: from 18 on, only more than 18 will do.
        return RunUntil([&, before = Wounds()] { return Wounds() > before; }, seconds);
    }
    bool Reaches(int enemy, engine::Vec2 place, double seconds) {
        return RunUntil([&] { return engine::Distance(Enemy(enemy).Position(), place) < 0.01f; }, seconds);
    }

private:
    static std::string LevelOf(const ArenaSetup& setup) {
        // The last guard keeps the level from being won.
        return fmt::format(R"(<template><include template="Gameplay/Level" size="30 30">
              <object name="Enemies">{}{}</object> <object name="Points">{}</object> {}
              <object name="Pickups"/> <object name="posStart" pos="0 -13"/>
              <object name="LimitCamera">
                <object pos="-15 0"/> <object pos="15 0"/> <object pos="0 15"/> <object pos="0 -15"/>
              </object>
            </include></template>)",
                           setup.enemies, Sentry("14 14"), setup.points, setup.scenery);
    }
};
