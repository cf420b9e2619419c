#pragma once

#include "home/characters/UpgradePlayerItem.h"

namespace game {

/// The card of a character that is unlocked by watching videos.
class UpgradePlayerItemAds : public UpgradePlayerItem {
public:
    void Bind(Fields& fields) override;
    void RefreshUI() override;

protected:
    void OnBegin() override;

private:
    void OnClickVideo();
    void CountVideo();

    int Amount = 0;
    Ref<Button> videoBtn;
    Ref<Text> txtCountADs;
};

}  // namespace game
