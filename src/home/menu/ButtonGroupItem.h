#pragma once

#include "core/Prelude.h"

namespace engine {
class Button;
}

namespace game {

enum class ButtonGroupType { NoAds, DailyLogin, Starterpack, Premium, Vip, Ratting, Shop, Setting };

/// One entry of the side menu.
struct ButtonGroupItem {
    void Bind(Fields& fields);

    void Active(bool active) const;
    /// The icon pulses for as long as the badge shows.
    void ActiveNotify(bool active) const;
    bool HasNews() const { return notify && notify->IsActiveSelf(); }

    ButtonGroupType type = ButtonGroupType::NoAds;
    Ref<Button> trans;
    Ref<Object> notify;
    Ref<Object> boderIcon;
};

}  // namespace game
