#include "rewards/end_game/LevelPayout.h"

#include "core/app/DataContains.h"
#include "core/data/DataManager.h"
#include "core/util/Saturating.h"
#include "rewards/grant/RewardDatabase.h"
#include "rewards/grant/StageRewardDatabase.h"
#include "services/remote/Remote.h"

namespace game {
namespace {

constexpr Remote<int> kRescueCoins{"num_coin_reward_hostage", 100};
constexpr Remote<int> kEndlessCoins{"coin_default_reward_enless", 150};
constexpr RemoteDivisor<int> kEndlessLevelsPerRaise{"level_pass_add_coin_enless", 10};

GiftRewardShow Row(TypeItem type, int amount) { return {type, amount, {}}; }

}  // namespace

LevelPayout LevelPayout::ForMission(int level) {
    const StageReward stage = Tables().stageRewardDatabase->GetStageReward(level).value_or(StageReward{});
    LevelPayout payout;
    if (stage.coinReward > 0) payout.rows.push_back(Row(TypeItem::Coin, stage.coinReward));
    if (stage.gemReward > 0) payout.rows.push_back(Row(TypeItem::Gem, stage.gemReward));
    return payout;
}

LevelPayout LevelPayout::ForRescue(int hostages) {
    LevelPayout payout{GameMode::Rescue, {Row(TypeItem::RescueGirl, hostages)}};
    if (kRescueCoins() > 0) payout.rows.push_back(Row(TypeItem::Coin, kRescueCoins()));
    return payout;
}

LevelPayout LevelPayout::ForEndless(int levelsPassed, int knives) {
    const int shares = levelsPassed > 0 ? levelsPassed / kEndlessLevelsPerRaise() + 1 : 0;
    return {GameMode::Endless,
            {Row(TypeItem::Coin, SaturatingMultiply(kEndlessCoins(), shares)), Row(TypeItem::GreenKnife, knives)}};
}

LevelPayout LevelPayout::Doubled() const {
    LevelPayout doubled{mode, rows, true};
    for (GiftRewardShow& row : doubled.rows) row.amount = SaturatingMultiply(row.amount, 2);
    return doubled;
}

void LevelPayout::Pay() const {
    const Reason reason = mode == GameMode::Endless && !isDoubled ? Reason::RewardEndGameEnless : Reason::RewardEndGame;
    for (const GiftRewardShow& row : rows) {
        if (row.type == TypeItem::RescueGirl) {
            DataManager::AddHostage(row.amount);
        } else if (row.type == TypeItem::GreenKnife) {
            DataManager::AddGreenKnife(row.amount, Reason::RewardEndGameEnless);
        } else if (mode == GameMode::Rescue) {
            DataManager::AddCoin(row.amount, true);  // Analytics does not hear of these.
        } else {
            RewardDatabase::Claim(row.type, row.amount, reason, true);
        }
    }
}

}  // namespace game
