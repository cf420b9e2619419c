#pragma once

#include "rewards/grant/GiftRewardShow.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

/// One reward of the end-of-level box: its icon and its amount.
class ElementRewardView : public Component {
public:
    void Bind(Fields& fields) override;

    /// `isAnimText` counts the amount up from 0.
    void Init(const GiftRewardShow& reward, bool isAnimText);

private:
    void ShowAmount(int amount);

    Ref<Image> iconRewardImg;
    Ref<Text> valueRewardTxt;
    Tween tweenAnim;
};

}  // namespace game
