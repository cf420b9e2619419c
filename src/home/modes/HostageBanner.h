/*
 * Extends the shared mode card with a hostage count, a claim button and reward objects. ModeBox
 * calls Init once, when it has just created the popup, and calls InitState from its own OnStart to
 * refresh the card.
 */
#pragma once

#include "home/modes/ModeBanner.h"

namespace engine {
class Image;
}

namespace game {

class ModeBox;

/// The Rescue card, on which freed hostages are exchanged for green knives.
class HostageBanner : public ModeBanner {
public:
    HostageBanner();

    void Bind(Fields& fields) override;

    void Init(ModeBox& owner);
    void InitState();
    void Claim();
    void Play();

private:
    void ShowProgress(int hostages, int required);
    void ShowClaimable(bool canClaim);

    Ref<ModeBox> modeBox;
    Ref<Image> progessHostageImg;
    Ref<Text> valueHostageTxt;
    Ref<Text> valueGreenKnifeTxt;
    Ref<Text> currentLevelTxt;
    Ref<Button> claimBtn;
    Ref<Object> rewardObj;
    Ref<Object> rewardObjActive;
    Ref<Object> handTutClaimRewardPlay;
};

}  // namespace game
