#pragma once

#include "core/popups/BaseBox.h"
#include "core/types/ActionWatchVideo.h"
#include "rewards/grant/GiftRewardShow.h"

namespace game {

class RewardElement;

/// Shows a reward, and may offer to double it for a video. It grants nothing: its callers do, in their callbacks.
class PopupRewardBase : public BaseBox {
public:
    /// The scene's own, which is not opened yet. Empty only in a scene that is being torn down.
    static Ref<PopupRewardBase> Setup();

    void Bind(Fields& fields) override;

    /// `actionClaim` grants the reward, and runs exactly once: at the latest when the scene ends or the game quits.
    /// `actionWatchVideoDone` grants what the video adds, before that. Of several rows the last is shown.
    Ref<PopupRewardBase> Show(std::vector<GiftRewardShow> reward, const Action& actionClaim, bool isWatchVideo = false,
                              const Action& actionWatchVideoDone = {},
                              ActionWatchVideo actionWatch = ActionWatchVideo::X2VQMM);

    void Claim();

protected:
    void OnCreate() override { instance = this; }
    void OnDeactivate() override;
    /// `Show` does that.
    void DoAppear() override {}

private:
    using BaseBox::Show;

    static Sprite GetIcon(TypeItem type);

    void ShowRows();
    RewardElement& GetRewardElement();
    void ClearPool();
    void OfferVideo(const Action& actionWatchVideoDone, ActionWatchVideo actionWatch);
    void PopInClaimButton();
    void Double(const Action& actionWatchVideoDone);
    void ClaimSuccess();

    static inline Ref<PopupRewardBase> instance;

    Template rewardTemplate;
    Ref<Object> contentPool;
    Ref<Button> claimBtn;
    Ref<Button> watchVideoX2Btn;
    std::vector<Ref<RewardElement>> _poolReward;
    Ref<RewardElement> cell;

    std::vector<GiftRewardShow> _reward;
    Action _actionClaim;
    RoutineHandle showBtnClaimIE;
    bool isX2Reward = false;
    /// Also before the first showing, when there is nothing to claim.
    bool isClickedClaim = true;
};

}  // namespace game
