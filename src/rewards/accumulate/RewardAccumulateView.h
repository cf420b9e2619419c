#pragma once

#include "core/Prelude.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class RewardAccumulateBox;

/// The bar on the end-of-level box that leads to the three gifts. It is authored hidden.
class RewardAccumulateView : public Component {
public:
    void Bind(Fields& fields) override;

    /// Counts a won Mission level.
    void InitState();

    /// The box is being left: from now on a full bar stays full, and opens nothing.
    void KeepForNextWin();

private:
    void CheckCanClaimRewardAccumulate();
    void ShowPercent(float percent);

    Ref<Text> valuePercentReward_Txt;
    Ref<Image> valueBarPercentReward_Img;
    Ref<Object> boxRewardObj;
    Ref<Object> effectFullPercentReward;
    Ref<RewardAccumulateBox> gifts;
    Tween rewardBardTween;
    bool isLeaving = false;
};

}  // namespace game
