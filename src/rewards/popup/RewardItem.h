#pragma once

#include "core/Prelude.h"
#include "rewards/grant/RewardDatabase.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

/// A small cell for one reward.
class RewardItem : public Component {
public:
    void Bind(Fields& fields) override;

    void Init(const RewardDatabase::Reward& reward);

private:
    Ref<Image> iconReward_Img;
    Ref<Text> valueReward_Txt;
};

}  // namespace game
