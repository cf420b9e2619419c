#pragma once

#include "core/events/EventDispatcher.h"
#include "core/types/TypePackIAP.h"
#include "home/characters/UpgradePlayerItem.h"

namespace game {

/// The card of a character that comes in a pack.
class UpgradePlayerItemPack : public UpgradePlayerItem {
public:
    void Bind(Fields& fields) override;
    void RefreshUI() override;

protected:
    void OnBegin() override;

private:
    void OpenPack() const;
    void OnBuySuccess(const EventParam& productId);

    Ref<Button> openPack;
    TypePackIAP typePack = TypePackIAP::STARTER_PACK;
};

}  // namespace game
