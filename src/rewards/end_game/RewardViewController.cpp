/*
 * Fills the reward list from rows it keeps, and creates another only when there are more rewards
 * than rows.
 */
#include "rewards/end_game/RewardViewController.h"

namespace game {

REGISTER_COMPONENT(RewardViewController);

void RewardViewController::Bind(Fields& fields) {
    fields.Require("elementTemplate", elementTemplate);
    fields.Link("contentPool", contentPool);
}

void RewardViewController::InitState(const std::vector<GiftRewardShow>& reward, bool isAnimText) {
    // Rows left from a longer list would otherwise stay visible below the new ones.
    for (Object* row : contentPool->Children()) row->SetActive(false);
    for (std::size_t i = 0; i < reward.size(); ++i) {
        if (i == lstPool.size()) lstPool.push_back(elementTemplate.Create<ElementRewardView>(contentPool.Get()));
        lstPool[i]->SetActive(true);
        lstPool[i]->Init(reward[i], isAnimText);
    }
}

}  // namespace game
