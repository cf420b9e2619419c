#pragma once

#include "core/Singleton.h"
#include "home/menu/VideoOfferRules.h"
#include "home/offers/PremiumRules.h"
#include "home/play/PlayGate.h"

namespace game {

class ButtonGroupMove;
class DailyQuestController;
class HomeScene;
class New_DailyLogin;
class QuestController;
class OnlineRewardController;

/// How the rest of the game reaches the home screen: its play gate, the rules of its offers and the controllers of its
/// features.
class HomeController : public PlayGate, public PremiumRules, public VideoOfferRules, public Singleton<HomeController> {
public:
    void Bind(Fields& fields) override;

    void ShowDailyLogin();
    static void ShowStarterPack();
    /// Counts one more second of play toward the online reward.
    static void UpdateTimeOnline();

    Ref<HomeScene> homeScene;
    Ref<QuestController> questController;
    Ref<DailyQuestController> dailyQuestController;
    Ref<ButtonGroupMove> buttonGroupMove;
    Ref<OnlineRewardController> onlineRewardController;
    /// Once it has been opened from here.
    Ref<New_DailyLogin> dailyLogin;

protected:
    void OnCreate() override;
    void OnBegin() override;
};

}  // namespace game
