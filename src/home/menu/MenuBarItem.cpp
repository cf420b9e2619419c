/*
 * Connects a menu bar entry to its click action and its optional badge.
 */
#include "home/menu/MenuBarItem.h"

namespace game::Quorvane::UI::Other::MenuBar {

REGISTER_COMPONENT(MenuBarItem);

void MenuBarItem::Bind(Fields& fields) {
    fields.LinkOptional("notify", notify);
    fields.Link("clickButton", clickButton);
}

void MenuBarItem::ActiveNotify(bool active) const {
    if (notify) notify->SetActive(active);
}

// The handler holds its own copy of the action, so the caller's may go away.
void MenuBarItem::AddOnClickEvent(const Action& action) {
    clickButton->onClick.Add(this, [action] { action(); });
}

}  // namespace game::Quorvane::UI::Other::MenuBar
