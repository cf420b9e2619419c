/*
 * Shows one reward amount and keeps the number, so that Sum returns what the label says.
 */
#include "home/menu/ItemRewardVideo.h"

#include "engine/ui/Text.h"

namespace game {

REGISTER_COMPONENT(ItemRewardVideo);

void ItemRewardVideo::Bind(Fields& fields) { fields.Link("txtSum", txtSum); }

void ItemRewardVideo::SetView(int sum) {
    _sum = sum;
    txtSum->text = std::to_string(sum);
}

}  // namespace game
