#pragma once

#include "core/popups/ShrinkingBox.h"

namespace engine {
class Button;
}

namespace game {

class ItemRewardVideo;

/// The home screen's offer of coins and gems for one video.
class WatchVideo : public ShrinkingBox {
public:
    static Ref<WatchVideo> Setup();

    void Bind(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void ActionDoOff() override;

private:
    void RequestVideo();
    void Pay();

    static inline Ref<WatchVideo> instance;

    Ref<ItemRewardVideo> rewardCoin;
    Ref<ItemRewardVideo> rewardGem;
    Ref<Button> btnWatch;
    int rwCoin = 0;
    int rwGem = 0;
};

}  // namespace game
