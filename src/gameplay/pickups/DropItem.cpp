/*
 * Shows an item's icon and highlight on a spot, and keeps the highlight bobbing and fading. The
 * type given to SetView is also what ItemName later reports to the player who collects it.
 */
#include "gameplay/pickups/DropItem.h"

#include "core/app/DataContains.h"
#include "core/tables/IconItemData.h"
#include "engine/ui/Image.h"

namespace game {

REGISTER_COMPONENT(DropItem);

void DropItem::Bind(Fields& fields) {
    fields.Link("sprHighlight", sprHighlight);
    fields.Link("sprContent", sprContent);
}

void DropItem::SetView(TypeItem type) {
    _itemName = type;
    SetActive(true);
    sprContent->sprite = Tables().iconItemData->GetIcon(type);
    sprHighlight->sprite = Tables().iconItemData->GetHightlightIcon(type);
}

Routine DropItem::Bob() {
    constexpr float DEL_MOVE = 0.05f;
    constexpr float TIME_MOTION = 0.5f;
    // The random delay keeps neighbouring spots from bobbing in step.
    co_await Seconds(Random::Range(0.f, 1.f));
    Tween::MoveLocal(sprHighlight->GetObject(), {0, DEL_MOVE}, TIME_MOTION).Loops(Tween::kForever, Loop::Yoyo);
    Tween::Fade(*sprHighlight, 0.5f, TIME_MOTION).Loops(Tween::kForever, Loop::Yoyo);
}

}  // namespace game
