/*
 * Opens the starter pack offer after a level from the try-out list and stores which level brought
 * it up.
 */
#include "home/offers/PackShowEndGameController.h"

#include "core/data/DataManager.h"
#include "home/offers/StaterPackBox.h"
#include "home/offers/TryOut.h"

namespace game {

REGISTER_COMPONENT(PackShowEndGameController);

void PackShowEndGameController::CheckShowStarterPack(int levelPlay) {
    // Owners of the pack, and players whose tried character is not number 6, get no offer.
    if (DataManager::IsBoughtStarterPack() || *DataManager::IDPlayerTry != kStarterPackCharacter) return;
    if (std::ranges::count(kTryOutLevels.Leading(), levelPlay) == 0) return;
    StaterPackBox::Setup()->Show();
    DataManager::LevelShownStarterPack.Set(levelPlay);
}

}  // namespace game
