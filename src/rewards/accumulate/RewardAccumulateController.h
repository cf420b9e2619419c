#pragma once

#include "core/data/Stored.h"
#include "rewards/grant/RewardDatabase.h"

/// The bar that won Mission levels fill, and that is traded for three gifts when it is full.
namespace game::RewardAccumulateController {

constexpr float kFull = 100;
constexpr Stored<float> CurrentPercent{"percent_reward_accumulate"};

/// Whether the level that has just been won counts.
bool IsOn();
/// One level's worth, unless the bar is full.
void AddCurrentPercent();

RewardDatabase::Reward RandomRewardValue();

}  // namespace game::RewardAccumulateController
