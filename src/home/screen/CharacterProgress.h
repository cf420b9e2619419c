#pragma once

#include "core/Prelude.h"
#include "home/characters/DataPlayer.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

/// Shows how near the next character is: a bar of coins, and a shop button that pulses once one can be bought.
class CharacterProgress : public Component {
public:
    void Bind(Fields& fields) override;

    void Refresh();

    /// The player has found the shop, and needs no hand again.
    void EndTutorial();

    /// The shop's tab on which a character can be bought. Coins go first.
    TypeShopPlayer idTabPlayerUpgrade = TypeShopPlayer::Coin;

private:
    void ShowProgress();
    void ShowCoins(int coins);
    void InviteToShop(bool canBuy);

    Ref<Object> processObj;
    Ref<Text> txtCoinUnlockPlayer;
    Ref<Image> imgCoinUnlockBar;
    Ref<Object> btUpgradePlayer;
    Ref<Object> handUpgradePlayerTut;
    int price = 0;
    Tween counting;
    Tween filling;
};

}  // namespace game
