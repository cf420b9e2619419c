#pragma once

#include "core/Prelude.h"
#include "engine/ui/Button.h"

namespace game::Quorvane::UI::Other::MenuBar {

/// An entry of a menu bar, with or without a badge.
class MenuBarItem : public Component {
public:
    void Bind(Fields& fields) override;

    bool IsNotifyActive() const { return notify && notify->IsActive(); }
    void Active(bool active) { SetActive(active); }
    void ActiveNotify(bool active) const;
    void AddOnClickEvent(const Action& action);

private:
    Ref<Object> notify;
    Ref<Button> clickButton;
};

}  // namespace game::Quorvane::UI::Other::MenuBar
