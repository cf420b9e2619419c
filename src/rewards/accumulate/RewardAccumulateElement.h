#pragma once

#include "core/Prelude.h"

namespace engine {
class Button;
}

namespace game {

class RewardAccumulateBox;

/// One of the three gifts. What it holds is drawn when it is opened, and handed over by the reward popup.
class RewardAccumulateElement : public Component {
public:
    void Bind(Fields& fields) override;

    void Init(RewardAccumulateBox& box, int position);
    void InitState();

    void ShowVideoBtn();
    /// Only the first gift that is ever asked to does so.
    void ShowTutVideo();

    bool IsOpened() const { return isOpened; }

private:
    void ClaimFree();
    void ClaimVideo();
    void ClaimHandle();

    Ref<RewardAccumulateBox> boxController;
    Ref<Button> claimFreeBtn;
    Ref<Button> claimVideoBtn;
    /// The wrapped gift.
    Ref<Object> doneObj;
    Ref<Object> tutFreeObj;
    Ref<Object> tutVideoObj;
    int index = 0;
    bool isOpened = false;
};

}  // namespace game
