#pragma once

#include "services/publisher/PublisherRecords.h"

/// How each Mission level went, for the play log. In the other modes nothing is written, and the counts read as 0.
namespace game::LevelStatistics {

/// Counts an end of the level, and on a win notes what the player holds.
void SaveDataLevelPlay(int level, bool isWin, int numRespawn);

/// Also works out the level's win rate.
void SetLevelWin(int level, int val);
int getLevelWin(int level);

// The times that the player has given the level up in the revive box.
void SetLevelLose(int level, int val);
int getLevelLose(int level);
void CountGiveUp(int level);

/// Without the feedback, and in any mode.
EventLevelData Read(int level);

}  // namespace game::LevelStatistics
