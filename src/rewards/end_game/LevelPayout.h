#pragma once

#include <optional>
#include <vector>

#include "core/types/GameMode.h"
#include "rewards/grant/GiftRewardShow.h"

namespace game {

/// What a level or an Endless run has earned. The tutorial's is empty.
struct LevelPayout {
    static LevelPayout ForMission(int level);
    static LevelPayout ForRescue(int hostages);
    static LevelPayout ForEndless(int levelsPassed, int knives);

    /// The same after a video.
    LevelPayout Doubled() const;

    /// Stored as owed, to be paid at the next start should the game end before `Pay`.
    void Owe() const;
    /// Pays, and forgets what was owed, in the same frame.
    void Pay() const;
    /// What a box had worked out and not paid when the last run ended, if anything.
    static std::optional<LevelPayout> Owed();

    GameMode mode = GameMode::Mission;
    std::vector<GiftRewardShow> rows;
    bool isDoubled = false;
};

}  // namespace game
