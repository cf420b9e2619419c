/*
 * Shows one box in two forms, chosen by whether the update is forced. Setup provides the instance,
 * Show fits the buttons and the ways back to the status, and the click handlers lead to the store
 * address kept from that status. Bind has to link the widgets before OnCreate attaches handlers to
 * them.
 */
#include "services/update/UpdateNewVersionBox.h"

#include "core/app/PathTemplates.h"
#include "core/data/DataManager.h"
#include "core/popups/BaseScenes.h"
#include "core/text/Localization.h"
#include "core/time/TimeManager.h"
#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "platform/Platform.h"

namespace game {

REGISTER_COMPONENT(UpdateNewVersionBox);

Ref<UpdateNewVersionBox> UpdateNewVersionBox::Setup() {
    CreateOnce(instance, PathTemplates::UPDATE_NEW_VERSION_BOX);
    return instance;
}

void UpdateNewVersionBox::Bind(Fields& fields) {
    ShrinkingBox::Bind(fields);
    fields.Link("titleTxt", titleTxt);
    fields.Link("descriptionTxt", descriptionTxt);
    fields.Link("dontShowAgainToggle", dontShowAgainToggle);
    fields.Link("lateBtn", lateBtn);
    fields.Link("updateBtn", updateBtn);
    fields.Link("updateNowBtn", updateNowBtn);
    fields.Link("closeBtn", closeBtn);
}

void UpdateNewVersionBox::Show(const UpdateStatus& updateData) {
    Show();
    const bool isForced = updateData.IsForced();
    // Set for a forced notice only; an optional one leaves the lock as it finds it.
    if (isForced) BaseScenes::isLockEscape = true;
    // Other popups lift that lock when they close.
    backObj->allowBack = !isForced;
    closeBtn->SetActive(!isForced);
    lateBtn->SetActive(!isForced);
    dontShowAgainToggle->SetActive(!isForced);
    updateBtn->SetActive(!isForced);
    updateNowBtn->SetActive(isForced);
    // Kept for the button handlers, which run long after `updateData` may be gone.
    storeUrl = updateData.url_store;

    // Noted for forced notices too. UpdateCheck measures the interval to the next optional notice
    // from this time.
    DataManager::SetLastTimeShowPopupUpdate(TimeManager::GetCurrentRealTime());
    descriptionTxt->text = Localization::Get(updateData.description);
    titleTxt->text = Localization::Get(updateData.title);
}

void UpdateNewVersionBox::OnToggleDontShowChange(bool isChoice) {
    DataManager::IsDontShowAgain_PopupUpdate.Set(isChoice);
}

void UpdateNewVersionBox::OnCreate() {
    dontShowAgainToggle->onValueChanged.Add(this, &UpdateNewVersionBox::OnToggleDontShowChange);
    lateBtn->onClick.Add(this, &UpdateNewVersionBox::Close);
    // Opens the store without closing the box, so a forced notice is still there when the player
    // returns. The optional button below closes it first.
    updateNowBtn->onClick.Add(this, &UpdateNewVersionBox::OpenStore);
    updateBtn->onClick.Add(this, [this] {
        Close();
        OpenStore();
    });
}

void UpdateNewVersionBox::OpenStore() const { Host().device.OpenUrl(storeUrl); }

}  // namespace game
