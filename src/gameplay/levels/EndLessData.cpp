/*
 * Deals out level numbers from a shuffled group of twenty, and shuffles the next group when the
 * index reaches its limit.
 */
#include "gameplay/levels/EndLessData.h"

#include <numeric>

#include "core/data/DataManager.h"
#include "core/util/Helper.h"

namespace game {

void EndLessData::Init() {
    currentGruopLevel = 0;
    currentLevel = 0;
    MixLevel();
}

int EndLessData::GetLevel() {
    const int pick = currentLevel++;
    if (currentLevel >= kGroupSize - 1) {
        // Wraps to the first group after the last one.
        currentGruopLevel = (currentGruopLevel + 1) % (DataManager::MaxLevel / kGroupSize);
        currentLevel = 0;
        MixLevel();
    }
    return lsMixLevel[pick];
}

int EndLessData::Coefficient() { return *DataManager::CountEndless / (DataManager::MaxLevel / kGroupSize); }

void EndLessData::MixLevel() {
    static_assert(DataManager::MaxLevel % kGroupSize == 0, "every group must be full");
    lsMixLevel.resize(kGroupSize);
    // Levels count from 1, so group 0 holds 1 to 20 and group 1 holds 21 to 40.
    std::iota(lsMixLevel.begin(), lsMixLevel.end(), kGroupSize * currentGruopLevel + 1);
    Helper::DisruptiveListObject(lsMixLevel);
}

}  // namespace game
