/*
 * Fills the reward bar and records in stored values what the player is still owed. OweGift notes a
 * gift and ClaimGift pays it and clears the note; KeepWhatIsOwed pays a gift that is still noted
 * and refills the bar for a box still owed.
 */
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

constexpr Stored<int> kOwedItem{"owed_item_RewardAccumulate", -1};
// This is the value marked kFlushed, and OweGift and ClaimGift set it after the item.
constexpr Stored<int> kOwedAmount{"owed_amount_RewardAccumulate", 0, kFlushed};

}  // namespace

bool IsOn() { return kIsOn() && DataManager::CurrentLevel() >= kFirstLevel(); }

void AddCurrentPercent() {
    // The sum is not capped: with the default step of 25, a bar at kFull - 1 ends at kFull + 24.
    if (CurrentPercent() < kFull) CurrentPercent.Set(CurrentPercent() + kPercentPerLevel());
}

RewardDatabase::Reward RandomRewardValue() { return Tables().rewardAccumulateData->PickRandomReward(); }

void OweGift(const RewardDatabase::Reward& gift) {
    kOwedItem.Set(static_cast<int>(gift.item));
    kOwedAmount.Set(gift.amount);
}

void ClaimGift(const RewardDatabase::Reward& gift) {
    RewardDatabase::Claim(gift.item, gift.amount, Reason::RewardAccumulate, true);
    kOwedItem.Set(-1);
    kOwedAmount.Set(0);
}

void KeepWhatIsOwed() {
    const int item = kOwedItem();
    // The stored number is checked before it is cast to TypeItem. The -1 and 0 that ClaimGift
    // leaves behind both fail here, so a gift is not paid again.
    if (item >= 0 && item <= static_cast<int>(TypeItem::RescueGirl) && kOwedAmount() > 0) {
        Log::Debug("The last run left a gift of the reward bar unpaid, and it is paid now");
        ClaimGift({static_cast<TypeItem>(item), kOwedAmount()});
    }
    if (IsBoxOwed()) {
        CurrentPercent.Set(kFull);
        IsBoxOwed.Set(false);
    }
}

}  // namespace game::RewardAccumulateController
