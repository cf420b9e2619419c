#pragma once

#include <map>

#include "core/popups/BaseBox.h"
#include "rewards/end_game/LevelPayout.h"

namespace engine {
class Button;
class ClipPlayer;
class Slider;
class Text;
}  // namespace engine

namespace game {

class PrizeBoxController;
class RewardAccumulateView;
class RewardViewController;

/// The results of a won level, an Endless run or the tutorial. It pays the reward, once, and decides where the player
/// goes next. It never closes: it goes with its scene.
class EndGameBox : public BaseBox {
public:
    static constexpr std::string_view NAME_ANI_SHOW_PRIZE = "OpenPrizeBox";

    /// Must come before the stored level is advanced.
    static Ref<EndGameBox> Setup();
    /// At start-up: pays the reward and stores the pickups that the last run's box had not, when it ended before.
    static void KeepWhatIsOwed();

    void Bind(Fields& fields) override;

    void ShowBtnCollectNow();

protected:
    void OnStart() override;
    void OnDeactivate() override;

private:
    void Init();
    void OpenForTutorial();
    void OpenForMission();
    void OpenForRescue();
    void OpenForEndless();
    void ShowBtnCollect();
    void HideCollectBar();

    void ShowResults();
    /// The reward and the pickups are owed from the frame in which the level is counted as won until they are stored.
    void OweWhatItHolds() const;
    void StorePickups();
    Routine PopKeys();

    void OnClickVideoX2Coin();
    void ActionReward();
    void OnClickCollect(bool isWatchedVideo);
    void Leave(bool isWatchedVideo);
    static bool CanGoBackMenu();

    static inline Ref<EndGameBox> instance;

    Ref<Button> videoBtn;
    Ref<Button> collectBtn;
    Ref<Text> txtLevel;
    Ref<ClipPlayer> aniCtr;
    Ref<PrizeBoxController> prizeCtr;
    std::vector<Ref<Object>> keysActive;
    Ref<Slider> progressShowBtnCollect;
    Ref<RewardAccumulateView> rewardAccumulateView;
    Ref<RewardViewController> rewardViewController;
    Ref<Text> levelPassTxt;
    Ref<Object> FlagEnlessObj;
    Ref<Object> newBestEnlessObj;
    Ref<Object> handTut;
    Ref<Object> tutorialObj;

    LevelPayout payout;
    /// What the player picked up in the level, until it is stored.
    std::map<TypeItem, int> pickups;
    bool leadsToNextLevel = false;
    bool isPaid = false;
};

}  // namespace game
