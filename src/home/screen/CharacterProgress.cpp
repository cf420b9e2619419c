/*
 * Compares the player's coins and green knives with the next unlock prices, and shows the result
 * as a counter, a bar and an invitation to the shop. The coins and fill shown last are stored,
 * which lets ShowProgress animate from them to the present values. Refresh may be called again
 * while that animation is running.
 */
#include "home/screen/CharacterProgress.h"

#include "core/app/DataContains.h"
#include "core/data/DataManager.h"
#include "core/util/Fraction.h"
#include "core/widgets/Motions.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/characters/CoinUnlockPlayerDatabase.h"

namespace game {
namespace {

// What was shown last, so that the coins of a level count up on the next arrival.
constexpr Stored<int> kShownCoins{"RememberCoin_UI"};
constexpr Stored<float> kShownFill{"RememberFillAmountCoinPlayer_UI"};

constexpr Stored<int> kHasFoundShop{"is_tut_unlock_player_coin_main_home"};

}  // namespace

REGISTER_COMPONENT(CharacterProgress);

void CharacterProgress::Bind(Fields& fields) {
    fields.Link("processObj", processObj);
    fields.Link("txtCoinUnlockPlayer", txtCoinUnlockPlayer);
    fields.Link("imgCoinUnlockBar", imgCoinUnlockBar);
    fields.Link("btUpgradePlayer", btUpgradePlayer);
    fields.Link("handUpgradePlayerTut", handUpgradePlayerTut);
}

void CharacterProgress::Refresh() {
    const std::optional<int> knifePrice = Tables().coinUnlockPlayerDatabase->GetKnifeUnlockPlayer();
    const std::optional<int> coinPrice = Tables().coinUnlockPlayerDatabase->GetCoinUnlockCurrent();
    const bool hasKnives = knifePrice && DataManager::GreenKnife() >= *knifePrice;
    const bool hasCoins = coinPrice && DataManager::Coin() >= *coinPrice;

    // Knives choose the tab only when they suffice and coins do not. If neither suffices, the coin
    // tab stays the default.
    idTabPlayerUpgrade = hasKnives && !hasCoins ? TypeShopPlayer::KnifeGreen : TypeShopPlayer::Coin;
    InviteToShop(hasKnives || hasCoins);

    processObj->SetActive(coinPrice.has_value());
    // With no coin price there is no progress to draw, though knives may still have set off the
    // invitation above.
    if (!coinPrice) return;
    price = *coinPrice;
    ShowProgress();
}

void CharacterProgress::EndTutorial() {
    handUpgradePlayerTut->SetActive(false);
    kHasFoundShop.Set(1);
}

void CharacterProgress::ShowProgress() {
    const int coins = DataManager::Coin();
    const int shown = kShownCoins();
    const float fill = Fraction(coins, price);
    // The coins are unchanged, but the price may not be, so the text and fill are still brought up
    // to date. A running count is left alone, as it writes the current price at its next step.
    if (shown == coins) {
        if (!counting.IsAlive()) ShowCoins(coins);
        // A bar that is on its way to the right place is left to get there.
        if (filling.IsAlive() && fill == kShownFill()) return;
        filling.Kill();
        imgCoinUnlockBar->fill = fill;
        return;
    }

    // Earlier tweens must stop first, or two of them would write to the same text and bar.
    Tween::KillAll(*this);
    ShowCoins(shown);
    counting = Tween::Count(shown, coins, 1, {this, &CharacterProgress::ShowCoins}).With(Ease::OutExpo).Unscaled();
    imgCoinUnlockBar->fill = kShownFill();
    filling = Tween::Field(*this, imgCoinUnlockBar->fill, fill, 0.5f);
    // Saved as the animation starts, not as it ends. Going from 100 to 160 coins stores 160 at
    // once, so another Refresh midway takes the branch above and does not restart the count.
    kShownCoins.Set(coins);
    kShownFill.Set(fill);
}

void CharacterProgress::ShowCoins(int coins) { txtCoinUnlockPlayer->text = fmt::format("{}/{}", coins, price); }

void CharacterProgress::InviteToShop(bool canBuy) {
    RestOrPulse(*btUpgradePlayer, canBuy, 1, 1.05f, 0.3f);
    handUpgradePlayerTut->SetActive(canBuy && kHasFoundShop() == 0);
}

}  // namespace game
