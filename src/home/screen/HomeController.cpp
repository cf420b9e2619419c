/*
 * Gives other code one place from which to reach the home screen's features, and sets up the
 * quests, moving buttons and online reward when the scene begins. The controllers are linked in
 * Bind, which has to come before OnBegin uses them.
 */
#include "home/screen/HomeController.h"

#include "core/app/GameController.h"
#include "core/audio/MusicManager.h"
#include "home/menu/ButtonGroupMove.h"
#include "home/offers/StaterPackBox.h"
#include "home/screen/HomeScene.h"
#include "rewards/daily_login/New_DailyLogin.h"
#include "rewards/daily_quest/DailyQuestController.h"
#include "rewards/online/OnlineRewardController.h"
#include "rewards/quests/QuestController.h"

namespace game {

REGISTER_COMPONENT(HomeController);

void HomeController::Bind(Fields& fields) {
    fields.LinkOwn(homeScene);
    fields.Link("questController", questController);
    fields.Link("dailyQuestController", dailyQuestController);
    fields.Link("buttonGroupMove", buttonGroupMove);
    fields.Link("onlineRewardController", onlineRewardController);
}

void HomeController::ShowDailyLogin() {
    dailyLogin = New_DailyLogin::Setup();
    PlaySfx(&MusicManager::sfxClickButton);
}

void HomeController::ShowStarterPack() { StaterPackBox::Setup()->Show(); }

void HomeController::UpdateTimeOnline() {
    // Adds one per call and measures no time itself, so the caller must keep to one call a second.
    GameController::TimeOnlineReward.Set(GameController::TimeOnlineReward() + 1);
}

void HomeController::OnCreate() {
    // The first controller keeps the place, and a second one made while it exists does not replace
    // it.
    if (!instance) instance = this;
}

void HomeController::OnBegin() {
    questController->InitQuest();
    dailyQuestController->InitQuest();
    buttonGroupMove->Init();
    onlineRewardController->Init();
}

}  // namespace game
