#pragma once

#include "rewards/end_game/ElementRewardView.h"

namespace game {

/// The list of rewards on the end-of-level box.
class RewardViewController : public Component {
public:
    void Bind(Fields& fields) override;

    void InitState(const std::vector<GiftRewardShow>& reward, bool isAnimText);

private:
    Template elementTemplate;
    Ref<Object> contentPool;
    std::vector<Ref<ElementRewardView>> lstPool;
};

}  // namespace game
