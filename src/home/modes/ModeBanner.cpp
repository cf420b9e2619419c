/*
 * Drives the parts common to the mode cards from the terms in a SubMode. ShowAccess decides which
 * cover, hint and price are visible, and PayAndStart takes the player into the mode for energy.
 * The two meet in the stored tutored flag: a paid start sets it, and the hand stays hidden from
 * then on.
 */
#include "home/modes/ModeBanner.h"

#include "core/audio/MusicManager.h"
#include "core/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "home/modes/SubMode.h"
#include "home/play/Energy.h"
#include "home/play/PlayGate.h"
#include "services/analytics/AnalyticsController.h"

namespace game {

void ModeBanner::Bind(Fields& fields) {
    fields.Link("playBtn", playBtn);
    fields.Link("panelLock", panelLock);
    fields.Link("locktxt", locktxt);
    fields.Link("panelMaintain", panelMaintain);
    fields.Link("handTutPlay", handTutPlay);
    fields.Link("enegryTxt", enegryTxt);
}

void ModeBanner::ShowAccess(bool mayShowHand) {
    const bool isInService = !mode.isInMaintenance();
    panelMaintain->SetActive(!isInService);
    // Maintenance outranks the lock, so at most one of the two panels shows. With an unlock level
    // of 13, a player at level 12 sees the lock, unless the mode is in maintenance.
    panelLock->SetActive(isInService && !mode.IsUnlocked());
    locktxt->text =
        Localization::Format("s_UnlockIn", fmt::format("Level: <color=yellow>{}</color>", mode.unlockLevel()));
    handTutPlay->SetActive(isInService && mode.IsUnlocked() && mayShowHand && mode.tutored() == 0);
    enegryTxt->text = std::to_string(mode.cost());
}

void ModeBanner::PayAndStart(void (*gotoPlay)()) {
    // Read once, so that the check and the charge use the same amount.
    const int cost = mode.cost();
    if (!PlayGate::Admits(cost)) return;
    // Set only past the gate, so that a refused start leaves the hints in place.
    mode.tutored.Set(1);
    mode.tutoredAtHome.Set(1);
    handTutPlay->SetActive(false);

    gotoPlay();
    PlaySfx(&MusicManager::sfxClickButton);
    Energy::Spend(cost);
    AnalyticsController::LogPlayMode(mode.gameMode);
}

}  // namespace game
