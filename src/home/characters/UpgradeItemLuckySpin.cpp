/*
 * Adds a button to the character card that leads to the lucky wheel, and has the character box
 * redrawn when the wheel closes.
 */
#include "home/characters/UpgradeItemLuckySpin.h"

#include "core/app/DataContains.h"
#include "core/events/EventDispatcher.h"
#include "engine/ui/Button.h"
#include "home/characters/DataPlayer.h"
#include "rewards/lucky_spin/LuckySpin.h"

namespace game {

REGISTER_COMPONENT(UpgradeItemLuckySpin);

void UpgradeItemLuckySpin::Bind(Fields& fields) {
    UpgradePlayerItem::Bind(fields);
    fields.Link("btnSpin", btnSpin);
}

void UpgradeItemLuckySpin::RefreshUI() {
    UpgradePlayerItem::RefreshUI();
    // Looks the prize up by its route, not by this card's ID. The button hides once the prize is
    // owned or if there is none.
    const DataPlayerModle* prize = Tables().dataPlayer->GetPlayerLuckySpin();
    btnSpin->SetActive(prize && !prize->IsOwned());
}

void UpgradeItemLuckySpin::OnBegin() {
    UpgradePlayerItem::OnBegin();
    btnSpin->onClick.Add(this, &UpgradeItemLuckySpin::OpenWheel);
}

void UpgradeItemLuckySpin::OpenWheel() {
    // The wheel may pay coins, or this very character.
    LuckySpin::Setup()->actionCloseBase = {this, [] { PostEvent(EventID::RELOAD_PLAYER_BOX); }};
}

}  // namespace game
