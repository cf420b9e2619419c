#pragma once

#include "rewards/online/OnlineRewardController.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

/// The online reward's button on the home screen.
class OnlineRewardView : public Component {
public:
    void Bind(Fields& fields) override;

    void Init(OnlineRewardController& owner);
    void ShowState(StateOnlineReward state);
    void ShowTimeLeft(int seconds);

private:
    Ref<OnlineRewardController> controller;
    Ref<Text> textCoolDown;
    Ref<Button> openRewardBtn;
    Ref<Object> claimAllObj;
    Ref<Object> effectCanClaim;
};

}  // namespace game
