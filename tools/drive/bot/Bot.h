#pragma once

namespace drive {

class Driver;

enum class Temper {
    /// Keeps out of the light, waits for an opening, and strikes from behind.
    Careful,
    /// Runs at the nearest target.
    Reckless,
};

struct Outcome {
    bool isWon = false;
    /// Of play, from the first step to the last kill or the death.
    double seconds = 0;
    /// The hit points that were left.
    double health = 0;
};

/// Plays the level or the tutorial that is up, or about to be, until it is won or lost. In Endless that is one level of
/// the run. The bot reads the scene, but acts only through the pointer.
Outcome Play(Driver& driver, Temper temper);

/// The living guards, or in a rescue level the hostages, that are still to be dealt with. There must be a level.
long TargetsLeft();

}  // namespace drive
