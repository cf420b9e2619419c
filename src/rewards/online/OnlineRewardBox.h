#pragma once

#include "core/popups/ShrinkingBox.h"

namespace engine {
class Text;
}

namespace game {

class ElementOnlineReward;
class OnlineRewardController;

/// The day's chain of online rewards, a cell for each step.
class OnlineRewardBox : public ShrinkingBox {
public:
    static Ref<OnlineRewardBox> Setup();

    void Bind(Fields& fields) override;

    /// Rebuilds the cells. The first call must give the controller; only one that does can start the reset's countdown.
    void InitState(Ref<OnlineRewardController> given = {});
    void Show(Ref<OnlineRewardController> given) { InitState(given); }
    using ShrinkingBox::Show;

    /// Hands the big button to the step that can be claimed.
    void CanClaim(const Action& actionClaim);

protected:
    void OnCreate() override;
    void OnFrame() override;
    void ActionDoOff() override;

private:
    void Restart();

    static inline Ref<OnlineRewardBox> instance;

    Template elementTemplate;
    Ref<Object> contentPool;
    std::vector<Ref<ElementOnlineReward>> poolElement;
    Ref<Button> claimButton;
    Ref<Text> resetTxt;
    Ref<OnlineRewardController> controller;
    bool isClaimOverInDay = false;
};

}  // namespace game
