#pragma once

#include "core/data/Stored.h"
#include "rewards/grant/RewardDatabase.h"

/// The bar that won Mission levels fill, and that is traded for three gifts when it is full.
namespace game::RewardAccumulateController {

constexpr float kFull = 100;
constexpr Stored<float> CurrentPercent{"percent_reward_accumulate"};
/// The bar was traded for the box, and its free gift is still to be opened.
constexpr StoredFlag IsBoxOwed{"is_owed_box_RewardAccumulate", false, StoredFlag::IsOne, kFlushed};

/// Whether the level that has just been won counts.
bool IsOn();
/// One level's worth, unless the bar is full.
void AddCurrentPercent();

RewardDatabase::Reward RandomRewardValue();

/// A gift that has been opened is owed until the reward popup hands it over, so that a crash cannot lose it.
void OweGift(const RewardDatabase::Reward& gift);
void ClaimGift(const RewardDatabase::Reward& gift);

/// At start-up: pays the gift that the last run opened and did not hand over, and fills the bar again for a box whose
/// free gift was not opened, so that the next win opens it.
void KeepWhatIsOwed();

}  // namespace game::RewardAccumulateController
