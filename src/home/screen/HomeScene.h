#pragma once

#include "core/popups/BaseScenes.h"

namespace engine {
class Button;
class LayoutGroup;
class Text;
}  // namespace engine

namespace game {

class CharacterProgress;
class CharacterStage;

/// The root of the home screen: what happens on arriving there, and its buttons.
class HomeScene : public BaseScenes {
public:
    void Bind(Fields& fields) override;

    /// Redraws the character, the progress toward the next one, and the level.
    void RefreshUI();

    void OnClickPlay();
    static void OnClickSettings();
    static void OnClickEnergy();
    static void OnClickCoin();
    static void OnClickGem();
    static void OnClickNoAds();
    void OnClickUpgradePlayer();
    void OnClickLuckySpin();
    static void OnClickSubMode();
    static void OpenLanguagePopup();
    static void ExitGame();
    void TestLuckySpin_OnClick();
    static void OpenRatePopup();
    static void OpenFeedback() {}
    void OnInappSuccess(std::string_view /*id*/) { RefreshUI(); }

protected:
    void OnBegin() override;
    void OnBaseBack() override;

private:
    void BindButtons();
    void Listen();
    void ShowHands();
    void MakeOneOffer();
    Routine RegenerateEnergy();
    Routine ArrangePlayButton();
    Routine PlayImmediately();
    static Routine PrepareModes();

    Ref<Button> btPlay;
    Ref<Button> btSettings;
    Ref<Button> btEnergy;
    Ref<Button> btCoin;
    Ref<Button> btGem;
    Ref<Button> btNoAds;
    Ref<Button> btUpgradePlayer;
    Ref<Button> btnLuckySpin;
    Ref<Button> openSubMode;
    Ref<Button> btLanguage;

    Ref<Object> imgEnergy;
    Ref<Object> imgCoin;
    Ref<Object> imgGem;
    Ref<Text> txtEnergyRequire;
    Ref<Text> nameLevelTxt;
    Ref<LayoutGroup> horizGroupPlay;
    Ref<CharacterStage> tfPlayer;
    Ref<CharacterProgress> characterProgress;

    Ref<Object> handPlayTut;
    Ref<Object> handLuckyWheekTut;
    Ref<Object> handTutSubMode;
    /// Hides the screen from a player who is only passing through.
    Ref<Object> splash;
};

}  // namespace game
