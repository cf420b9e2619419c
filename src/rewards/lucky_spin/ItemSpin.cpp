/*
 * Binds a wheel cell; SetView changes only the label, so the amount that Shows compares stays as
 * bound.
 */
#include "rewards/lucky_spin/ItemSpin.h"

#include "engine/ui/Text.h"

namespace game {

REGISTER_COMPONENT(ItemSpin);

void ItemSpin::Bind(Fields& fields) {
    fields.Require("itemName", itemName);
    fields.Require("amount", amount);
    fields.Require("id", _id);
    fields.Link("icon", _icon);
    fields.Link("txtAmount", txtAmount);
}

void ItemSpin::SetView(int shownAmount) { txtAmount->text = std::to_string(shownAmount); }

}  // namespace game
