/*
 * Shows or hides a menu entry and its badge.
 */
#include "home/menu/ButtonGroupItem.h"

#include "core/widgets/Motions.h"
#include "engine/ui/Button.h"

namespace game {

void ButtonGroupItem::Bind(Fields& fields) {
    fields.Require("type", type);
    fields.Link("trans", trans);
    fields.LinkOptional("notify", notify);
    fields.LinkOptional("boderIcon", boderIcon);
}

void ButtonGroupItem::Active(bool active) const { trans->SetActive(active); }

void ButtonGroupItem::ActiveNotify(bool active) const {
    // Both parts are optional. Without a badge, HasNews stays false even while the border pulses.
    if (notify) notify->SetActive(active);
    if (boderIcon) RestOrPulse(*boderIcon, active, 1, 1.15f, 0.35f);
}

}  // namespace game
