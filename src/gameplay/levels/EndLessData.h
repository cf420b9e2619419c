#pragma once

#include <vector>

namespace game {

/// The order of the levels in an Endless run: the Mission levels in groups of twenty, each group shuffled.
class EndLessData {
public:
    /// Starts a run.
    void Init();
    /// The next level to play. A group is left before its last two entries, and entered at the last but one.
    int GetLevel();
    /// The levels passed in the run, for each group that there is.
    static int Coefficient();

private:
    static constexpr int kGroupSize = 20;

    void MixLevel();

    std::vector<int> lsMixLevel;
    int currentGruopLevel = 0;
    /// The place of the next pick in `lsMixLevel`.
    int currentLevel = 0;
};

}  // namespace game
