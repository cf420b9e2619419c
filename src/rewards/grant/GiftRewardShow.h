#pragma once

#include "core/Prelude.h"
#include "core/types/TypeItem.h"
#include "engine/render/Sprite.h"

namespace game {

/// One row of a display of rewards.
struct GiftRewardShow {
    TypeItem type = TypeItem::Coin;
    int amount = 0;
    /// Without one the display takes the type's own.
    Sprite icon;
};

}  // namespace game
