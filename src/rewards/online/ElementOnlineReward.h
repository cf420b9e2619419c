/*
 * Declares a cell that keeps a display state of its own and refers to the controller for progress
 * and to the box for refreshing.
 */
#pragma once

#include "rewards/online/OnlineRewardData.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class OnlineRewardBox;
class OnlineRewardController;

/// The cell of one step in the online reward's box.
class ElementOnlineReward : public Component {
public:
    enum class StateElementReward { NotYesClaim, CanClaim, Claimed, CoolDown };

    void Bind(Fields& fields) override;

    // Must come before Claim, which uses both owners unchecked.
    void Init(const OnlineRewardModleData& data, OnlineRewardController& owner, OnlineRewardBox& box);
    void Claim();

protected:
    void OnFrame() override;

private:
    // Works out the state without applying it; SetState applies it.
    StateElementReward StateOf(int step) const;
    void SetState(StateElementReward next);

    Ref<Image> iconReward;
    Ref<Text> numRewardTxt;
    Ref<Text> coolDownText;
    Ref<Button> cliamBtn;
    Ref<Object> claimedObj;
    Ref<Object> canCaimObj;
    Ref<Object> coolDowningObj;

    Ref<OnlineRewardController> controller;
    Ref<OnlineRewardBox> boxController;
    // Starting here keeps OnFrame from touching the controller before Init has set it.
    StateElementReward state = StateElementReward::NotYesClaim;
};

}  // namespace game
