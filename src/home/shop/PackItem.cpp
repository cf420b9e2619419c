/*
 * Binds a shop page to its cells and, through Init, has each cell look up its pack and draw
 * itself.
 */
#include "home/shop/PackItem.h"

#include "home/shop/IAPItem.h"

namespace game {

REGISTER_COMPONENT(PackItem);

void PackItem::Bind(Fields& fields) {
    fields.Require("typeItem", typeItem);
    fields.Require("BG", BG);
    fields.Link("content", content);
    fields.Link("lsItems", lsItems);
}

void PackItem::Init() const {
    for (const auto& cell : lsItems) cell->InitData();
}

}  // namespace game
