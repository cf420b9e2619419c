/*
 * Keeps the open popups in one static list, ordered from the bottom up, and renumbers their
 * drawing order at each change. The back key goes to the top popup, or to the scene itself when
 * none is open.
 */
#include "core/popups/BaseScenes.h"

#include "core/popups/BackObj.h"
#include "engine/input/Input.h"

namespace game {

REGISTER_COMPONENT(BaseScenes);

void BaseScenes::AddNewBackObj(BackObj& obj) {
    _backObjs->emplace_back(&obj);
    SettingOderLayerPopup();
}

void BaseScenes::Remove(BackObj& obj) {
    // `BackObj` asks twice in a normal closing; this keeps `actionStackEmty` from running the
    // second time.
    if (std::erase(*_backObjs, &obj) == 0) return;
    if (_backObjs->empty()) (*actionStackEmty)();
    SettingOderLayerPopup();
}

void BaseScenes::SettingOderLayerPopup() {
    int order = BASE_INDEX_LAYER;
    // Walks a copy, since `SortAt` runs a callback that could change the stack.
    for (const Ref<BackObj>& popup : std::vector(Stack())) {
        if (popup->SortAt(order)) ++order;
    }
}

void BaseScenes::ProcessBackBtn() {
    // A top popup that disallows back swallows the key; those below it are not asked.
    if (_backObjs->empty()) {
        OnBaseBack();
    } else if (_backObjs->back()->allowBack) {
        _backObjs->back()->DoOff();
    }
}

void BaseScenes::OnActivate() { LogStart(); }

void BaseScenes::OnBegin() { LogStart(); }

void BaseScenes::OnFrame() {
    if (!isLockEscape && Input::Instance().BackReleased()) ProcessBackBtn();
}

void BaseScenes::OnDeactivate() { _backObjs->clear(); }

void BaseScenes::OnRemove() {
    _backObjs->clear();
    actionStackEmty = Action{};
}

void BaseScenes::LogStart() const { Log::Debug("Start Scene : <color=yellow>{}</color>", GetObject().name); }

}  // namespace game
