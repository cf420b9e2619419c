#pragma once

namespace game {

/// Why currency or items changed. Analytics gets the name.
enum class Reason {
    DailyReward,
    Inapp,
    Ads,
    QuestReward,
    DailyQuestReward,
    PrizeBoxEndGame,
    DailyLogin,
    UnlockRandomPlayer,
    Respawn,
    RewardEndGame,
    VideoGirl,
    RandomItemPlayer,
    PopupReward,
    OnlineReward,
    LuckySpin,
    RewardAccumulate,
    EnlessMode,
    HostageClaim,
    RewardEndGameEnless,
    RewardEndGameRescue
};

}  // namespace game
