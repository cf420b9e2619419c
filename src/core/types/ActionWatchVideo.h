#pragma once

namespace game {

/// Why a rewarded video is asked for. Analytics gets the name.
enum class ActionWatchVideo {
    Replay,
    AddGem_InShop,
    X2Coin_EndGame,
    Quest_WacthVideo,
    Upgrade_Player,
    AddCoin_InUpgradePlayer,
    BuyShop,
    DailyLogin,
    Popup_Show_Ads,
    VideoGirl,
    BuyItemPlayer,
    BuyItemPlayerRandom,
    X2VQMM,
    OnlineReward,
    SpinADS,
    RewardAccumulate,
    RewardAccumulateX2,
    BuyItemEndless
};

}  // namespace game
