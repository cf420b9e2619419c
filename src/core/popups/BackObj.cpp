/*
 * Ties a popup's activation to the scene's stack and runs its closing. Activation plays the show
 * clip, joins the stack and wires the close button. `DoOff` leaves the stack at once but
 * deactivates the popup only after `timeAnimClose`; in between, `isDoOffed` makes it count as
 * closing and not as open.
 */
#include "core/popups/BackObj.h"

#include "core/audio/MusicManager.h"
#include "core/popups/BaseScenes.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/ui/Button.h"

namespace game {

REGISTER_COMPONENT(BackObj);

void BackObj::Bind(Fields& fields) {
    fields.LinkOptional("closeBtn", closeBtn);
    fields.LinkOwn(group);
    fields.Read("popUpShow", popUpShow);
    fields.Read("popUpHide", popUpHide);
    fields.Read("allowBack", allowBack);
    fields.Read("timeAnimClose", timeAnimClose);
    fields.Read("isPopup", isPopup);
}

void BackObj::DoOff() {
    if (!IsOpen()) return;
    // Set before the routine starts, so a second tap or back key stops at the check above.
    isDoOffed = true;
    StartRoutine(CloseSequence());
    PlaySfx(&MusicManager::sfxClickButton);
}

void BackObj::PlayAnim(std::string_view anim) {
    // A name is listed only if `OnCreate` found both the clip and a player, so this check also
    // guards `animPopUp`.
    if (std::ranges::count(nameClips, anim) > 0) animPopUp->Play(anim);
}

bool BackObj::SortAt(int order) {
    if (!isPopup || !popupCanvas) return false;
    popupCanvas->SetSortingOrder(order);
    indexSortingLayerPopup = order;
    actionChangeLayer();
    return true;
}

void BackObj::OnCreate() {
    animPopUp = GetObject().Get<ClipPlayer>();
    popupCanvas = GetObject().Get<Canvas>();
    for (const auto& [clip, name] : {std::pair{popUpShow, SHOW_STRING}, {popUpHide, HIDE_STRING}}) {
        if (!clip || !animPopUp) continue;
        animPopUp->AddClip(clip, std::string{name});
        nameClips.push_back(name);
    }
}

void BackObj::OnActivate() {
    // The same popup is opened again and again, so what the last closing switched off is restored
    // here.
    isDoOffed = false;
    group->interactable = true;
    PlayAnim(SHOW_STRING);
    BaseScenes::AddNewBackObj(*this);
    if (closeBtn) {
        closeBtn->SetEnabled(true);
        closeBtn->onClick.Add(this, &BackObj::DoOff);
    }
    RunOnce(delegateOnThisPopUpShow);
}

void BackObj::OnDeactivate() {
    // After a normal closing the popup is already off the stack and this does nothing; it matters
    // when the popup is deactivated without `DoOff`.
    BaseScenes::Remove(*this);
    if (closeBtn) closeBtn->onClick.Remove(this);
    RunOnce(delegateOnThisPopUpHide);
}

Routine BackObj::CloseSequence() {
    if (closeBtn) closeBtn->SetEnabled(false);
    group->interactable = false;
    // Leaves before the hide clip plays, so the back key already reaches the popup below.
    BaseScenes::Remove(*this);
    PlayAnim(HIDE_STRING);
    actionDoOff();
    co_await RealSeconds(timeAnimClose);
    SetActive(false);
}

}  // namespace game
