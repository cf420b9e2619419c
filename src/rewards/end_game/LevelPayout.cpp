/*
 * Works out the reward rows of each mode, keeps them as text until they are paid, and credits them
 * to the player. A payout comes from one of the `For` methods, is recorded by `Owe`, and is
 * recorded anew if it is doubled. `Pay` erases the record, and `Owed` reads back one that was not
 * erased. Stored text holds the numeric values of `GameMode` and `TypeItem`, so renumbering either
 * would change what an old record means.
 */
#include "rewards/end_game/LevelPayout.h"

#include <algorithm>
#include <array>
#include <sstream>

#include <fmt/core.h>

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

/// The mode, 1 when doubled, then the type and amount of each row, as numbers with a space between them.
constexpr Stored<std::string> kOwed{"owed_payout_EndGame", "", kFlushed};

GiftRewardShow Row(TypeItem type, int amount) { return {type, amount, {}}; }

}  // namespace

LevelPayout LevelPayout::ForMission(int level) {
    // A level without an entry earns nothing, and its payout has no rows.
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
    // Whole division, plus one share for any run that passed a level. With a raise every 10
    // levels, 9 levels give 1 share, 10 give 2 and 25 give 3, which is 450 coins at 150 each.
    const int shares = levelsPassed > 0 ? levelsPassed / kEndlessLevelsPerRaise() + 1 : 0;
    return {GameMode::Endless,
            {Row(TypeItem::Coin, SaturatingMultiply(kEndlessCoins(), shares)), Row(TypeItem::GreenKnife, knives)}};
}

LevelPayout LevelPayout::Doubled() const {
    LevelPayout doubled{mode, rows, true};
    for (GiftRewardShow& row : doubled.rows) row.amount = SaturatingMultiply(row.amount, 2);
    return doubled;
}

void LevelPayout::Owe() const {
    std::string owed = fmt::format("{} {}", static_cast<int>(mode), isDoubled ? 1 : 0);
    for (const GiftRewardShow& row : rows) {
        if (row.amount > 0) owed += fmt::format(" {} {}", static_cast<int>(row.type), row.amount);
    }
    kOwed.Set(owed);
}

std::optional<LevelPayout> LevelPayout::Owed() {
    std::istringstream owed(kOwed());
    int mode = 0;
    int isDoubled = 0;
    // The upper bound relies on `Rescue` having the highest value in `GameMode`.
    if (!(owed >> mode >> isDoubled) || mode < 0 || mode > static_cast<int>(GameMode::Rescue)) return std::nullopt;
    LevelPayout payout{static_cast<GameMode>(mode), {}, isDoubled == 1};
    // Only what a box pays: anything else in there was not written by one.
    constexpr std::array kPaid{TypeItem::Coin, TypeItem::Gem, TypeItem::GreenKnife, TypeItem::RescueGirl};
    int type = 0;
    int amount = 0;
    // Stops at the first pair that cannot be read, and keeps the rows before it.
    while (owed >> type >> amount) {
        if (amount > 0 && std::ranges::count(kPaid, static_cast<TypeItem>(type)) > 0)
            payout.rows.push_back(Row(static_cast<TypeItem>(type), amount));
    }
    if (payout.rows.empty()) return std::nullopt;
    return payout;
}

void LevelPayout::Pay() const {
    // Erased before anything is credited, so that an end in between cannot lead to a second
    // payment at the next start.
    kOwed.Set("");
    // A doubled Endless reward is claimed under the same reason as a level's, though its knives
    // keep the Endless one.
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
