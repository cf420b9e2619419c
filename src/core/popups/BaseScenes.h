#pragma once

#include <vector>

#include "core/Prelude.h"

namespace game {

class BackObj;

/// Base of a scene's root: it keeps the stack of open popups and answers the back key.
class BaseScenes : public Component {
public:
    /// The drawing order of the lowest popup.
    static constexpr int BASE_INDEX_LAYER = 20;

    static void AddNewBackObj(BackObj& obj);
    /// Takes this popup off the stack, wherever it is.
    static void Remove(BackObj& obj);
    static void SettingOderLayerPopup();

    /// From the bottom up.
    static const std::vector<Ref<BackObj>>& Stack() { return _backObjs; }

    /// While set the back key is ignored. A change of scene does not clear it.
    static inline Static<bool> isLockEscape;
    static inline Static<Action> actionStackEmty;

protected:
    virtual void ProcessBackBtn();
    /// The back key, with no popup open.
    virtual void OnBaseBack() {}

    void OnActivate() override;
    void OnBegin() override;
    void OnFrame() override;
    void OnDeactivate() override;
    void OnRemove() override;

private:
    void LogStart() const;

    static inline Static<std::vector<Ref<BackObj>>> _backObjs;
};

}  // namespace game
