#include "rewards/accumulate/RewardAccumulateController.h"

#include "core/app/DataContains.h"
#include "core/data/DataManager.h"
#include "rewards/accumulate/RewardAccumulateData.h"
#include "services/remote/Remote.h"

namespace game::RewardAccumulateController {
namespace {

constexpr Remote<bool> kIsOn{"on_reward_accumulate", true};
constexpr Remote<int> kFirstLevel{"level_start_add_percent_reward_accumulate", 4};
constexpr Remote<float> kPercentPerLevel{"percent_accumulate_add_reward_level", 25};

}  // namespace

bool IsOn() { return kIsOn() && DataManager::CurrentLevel() >= kFirstLevel(); }

void AddCurrentPercent() {
    if (CurrentPercent() < kFull) CurrentPercent.Set(CurrentPercent() + kPercentPerLevel());
}

RewardDatabase::Reward RandomRewardValue() { return Tables().rewardAccumulateData->PickRandomReward(); }

}  // namespace game::RewardAccumulateController
