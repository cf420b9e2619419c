#pragma once

#include "core/popups/BaseBox.h"
#include "core/time/DateTime.h"
#include "rewards/lucky_spin/LuckySpinDataBase.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class CharacterStage;
class ItemSpin;
class WheelShow;

/// The wheel. A prize is granted as its spin starts, so leaving the game meanwhile loses nothing.
class LuckySpin : public BaseBox {
public:
    static Ref<LuckySpin> Setup();

    /// Whether the wheel's character is owned.
    static bool UnlockNewCharacter();
    /// At start-up: grants the chest of a full count that the last run had not opened, since the next spin would
    /// otherwise count on from there.
    static void KeepWhatIsOwed();

    void Bind(Fields& fields) override;

    void RotaFree();
    void RoteAds();
    void RotaGem();

protected:
    void OnCreate() override;
    void OnDeactivate() override;
    void DoAppear() override;
    void ActionDoOff() override;

private:
    using Reward = RewardDatabase::Reward;

    static constexpr float SUM_ROUND = 5;
    static constexpr float TIME_ROTATION = 5;

    /// The run's own copy of the table, in which the character's row turns into gems.
    static LuckySpinDataBase& Prizes();
    static void FilterReward(Reward& row);
    static void AddReward(const Reward& prize);
    static Routine CountDown(Ref<Text> label, DateTime due, Action done);

    void MakeRotation();
    Ref<ItemSpin> CellOf(const Reward& row) const;
    void Reveal(const Reward& prize, Ref<ItemSpin> cell);
    void ClaimFinish();
    void OpenChest();

    void SetLocked(bool isLocked);
    void SetVisibleGroupButtons(bool isVisible);
    void UpdateUI();
    void ShowFreeSpin(bool isReady);
    void ShowVideoSpins(bool isReady);
    void ShowCharacterCell();
    void UpdateAccumulation();

    static inline Ref<LuckySpin> instance;
    static inline Static<std::optional<LuckySpinDataBase>> prizes;

    Ref<Object> diskRotation;
    std::vector<Ref<ItemSpin>> itemSpins;
    Ref<Object> lightingItem;
    Ref<WheelShow> wheelShow;
    Ref<CharacterStage> itmCharacter;
    Ref<Object> itmGem;
    Ref<Text> txtSumItem;

    Ref<CanvasGroup> gBtns;
    Ref<Button> btnFree;
    Ref<Button> btnAds;
    Ref<Button> btnGem;
    Ref<Button> closeBtn;
    Ref<Text> txtTurnFree;
    Ref<Text> txtTurnAds;
    Ref<Text> txtGemPrice;
    Ref<Text> txtRestTimeFree;
    Ref<Text> txtResetTimeAds;
    Ref<Image> sliTimesSpin;
    Ref<Text> txtAccumulate;

    Tween rotation;
    RoutineHandle corColDownFreeSpin;
    RoutineHandle corColDownAds;
};

}  // namespace game
