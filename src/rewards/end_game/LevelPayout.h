#pragma once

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

    void Pay() const;

    GameMode mode = GameMode::Mission;
    std::vector<GiftRewardShow> rows;
    bool isDoubled = false;
};

}  // namespace game
