/*
 * Decides whether a level may start, then writes the character, mode and tutorial flag that its
 * scene reads before fading to it. A Mission start passes the energy check and perhaps a try-out
 * offer before StartMission pays for it. Endless and Rescue starts skip those steps.
 */
#include "home/play/PlayGate.h"

#include <algorithm>

#include "core/app/Constants.h"
#include "core/app/GameController.h"
#include "core/data/DataManager.h"
#include "core/popups/ConfirmBox.h"
#include "gameplay/player/PlayerController.h"
#include "home/offers/TryOut.h"
#include "home/play/Energy.h"
#include "home/play/TryPlayerBox.h"
#include "home/shop/InappBox.h"
#include "services/analytics/AnalyticsController.h"

namespace game {
namespace {

void Start(GameMode mode, int character) {
    PlayerController::PlayerId_InGame = character;
    // A try-out that was lost or left does not count for this level.
    if (character != *DataManager::IDPlayerTry) DataManager::IDPlayerTry = -1;
    GameController::Instance()->gameMode = mode;
    GameController::Instance()->isTutorial = false;
    Context::FadeTo(Constants::SceneGames);
}

void StartMission(int character) {
    // The try-out box may answer long after GotoPlay made its own check. Testing again keeps a
    // late answer from spending energy on a second start.
    if (Context::IsChangingScene()) return;
    Start(GameMode::Mission, character);
    Energy::Spend(DataManager::EnergyForPlay());
}

}  // namespace

void PlayGate::GotoPlay() {
    if (Context::IsChangingScene()) return;
    // The tutorial comes before the energy check, so a new player can enter it with no energy at
    // all.
    if (DataManager::CurrentLevel() == 0) {
        GameController::Instance()->isTutorial = true;
        Context::FadeTo(Constants::SceneTutorial);
        return;
    }
    if (!Admits(DataManager::EnergyForPlay())) return;

    if (const int offered = GetIDPlayerTry(DataManager::CurrentLevel()); offered >= 0) {
        // The box passes on either the offered character or the current one, and energy is spent
        // only when it does.
        TryPlayerBox::Setup()->Show(offered, {this, StartMission});
    } else {
        StartMission(DataManager::CurrentIDPlayer());
    }
    AnalyticsController::LogPlayMode(GameMode::Mission);
}

void PlayGate::GotoPlayEndless() {
    DataManager::CountEndless = 0;
    DataManager::CountEndlessZone.Set(0);
    Start(GameMode::Endless, DataManager::CurrentIDPlayer());
}

void PlayGate::GotoPlayRescue() { Start(GameMode::Rescue, DataManager::CurrentIDPlayer()); }

// If the listed levels were 5 and 9, level 5 would give the starter pack's character and level 6
// would give -1. A missing list also gives -1.
int PlayGate::GetIDPlayerTry(int levelPlay) {
    if (DataManager::IsBoughtStarterPack() || levelPlay == DataManager::LevelShownStarterPack()) return -1;
    const std::optional<std::vector<int>> levels = kTryOutLevels();
    return levels && std::ranges::count(*levels, levelPlay) > 0 ? kStarterPackCharacter : -1;
}

bool PlayGate::Admits(int cost) {
    // Tested before the energy, so that the shop does not open over a scene that is already fading
    // out.
    if (Context::IsChangingScene()) return false;
    if (DataManager::Energy() >= cost) return true;
    InappBox::Setup(TypeItem::Energy)->Show();
    return false;
}

void PlayGate::ShowNoMoreLevels() {
    ConfirmBox::Setup()->AddMessageYes("Noti", "New Level is comming in next version");
}

}  // namespace game
