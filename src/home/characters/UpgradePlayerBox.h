#pragma once

#include "core/popups/BaseBox.h"
#include "home/characters/DataPlayer.h"

namespace engine {
class Button;
class Image;
class ScrollView;
class Text;
}  // namespace engine

namespace game {

class ToggleSwitchSprite;
class UpgradePlayerItem;

/// The character shop: `UpgradePlayerBox::Setup()->Show(TypeShopPlayer::Coin)`.
/// Coins and green knives do not buy a chosen character, but the next locked one of their route.
class UpgradePlayerBox : public BaseBox {
public:
    /// The scene's own, which is not opened yet.
    static Ref<UpgradePlayerBox> Setup();
    /// Builds the shop, closed, as the home is loaded: it shows every character, which is more than the frame of a tap
    /// has time for. Its labels are filled now, and its letters readied by the first frame that is drawn.
    static void BuildAhead();

    void Bind(Fields& fields) override;

    /// A route without a tab keeps the tab that was shown last.
    void Show(TypeShopPlayer idTab);
    void RefreshUI();

    /// Null for a character without a card.
    Ref<UpgradePlayerItem> CardOf(int id) const;

protected:
    void OnCreate() override;
    void OnBegin() override;

private:
    using BaseBox::Show;

    void SelectTab(std::size_t idTab);
    void OnClickToggle(std::size_t idTab);
    void UpdateToogle(std::size_t id);
    void ShowCoinRoute();
    void OfferCoinHand();
    void SetUpUIKnifeGreen();
    void OnClickUnlockRandom();
    void UnlockPlayerGreenKnife();
    void UnlockNext(TypeShopPlayer route);
    void OnClickWatchVideo();
    void ClaimVideoCoins();
    void RedrawHome() const;

    static inline Ref<UpgradePlayerBox> instance;

    std::vector<Ref<Object>> lsPackItem;
    std::vector<Ref<ToggleSwitchSprite>> toggles;
    std::vector<Ref<UpgradePlayerItem>> lsPlayerItem;

    Ref<Button> btnUnlockCoin;
    Ref<Text> txtCoinUnlockRandom;
    Ref<Object> notiUnlockCoin;
    Ref<Object> handTutUnlockPlayerCoin;
    Ref<ScrollView> contentTabCoin;
    Ref<Button> adsBtn;
    Ref<Text> txtCoinWatchADs;

    Ref<Image> progessKnifeGreenImg;
    Ref<Text> valueKnifeGreenTxt;
    Ref<Button> unlockPlayerKnifeGreenBtn;
    Ref<Object> handTutUnloclKnifeGreen;
    Ref<Object> notiTabGreenKnife;

    /// Runs for a moment after a purchase, so that a double tap does not buy the next character too.
    Tween justBought;
};

}  // namespace game
