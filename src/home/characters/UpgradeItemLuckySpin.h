#pragma once

#include "home/characters/UpgradePlayerItem.h"

namespace game {

/// The card of the character that is won on the wheel.
class UpgradeItemLuckySpin : public UpgradePlayerItem {
public:
    void Bind(Fields& fields) override;
    void RefreshUI() override;

protected:
    void OnBegin() override;

private:
    void OpenWheel();

    Ref<Button> btnSpin;
};

}  // namespace game
